// basic_sphere.cpp - topic 3 item ⑤: the volume and the surface area of a
// sphere of radius 4 cm, closed by an answer line that gives both.
#include "framework/framework.h"
#include "framework/patterns.h"
#include "lessons/aldova/aldova.h"
#include "lessons/aldova/exercises.h"

namespace aldova {

void ShowSphereRadius4() {
  OpenExerciseItem(kBasicProblemsTitle, "5", 40 + 81);
  DrawBandedSphere(760, 30, 90, "4cm");

  Pause();
  WriteLine(7, "体積は", 80);
  Pause();
  WriteLine(0, "ﾀ4/3ﾀπ*4^3=", 80);
  Pause();
  WriteOn(0, "ﾀ4/3ﾀπ*64=");
  Pause();
  WriteOn(3, "ﾀ256/3ﾀπ");
  Pause();
  WriteLine(7, "表面積は", 70);
  Pause();
  WriteLine(0, "4π*4^2=", 50);
  Pause();
  WriteOn(0, "4π*16=");
  Pause();
  WriteOn(3, "64π");
  WriteLine(5, "答 体積 ﾀ256/3ﾀπcm^3 ,表面積 64πcm^2", 90);
}

}  // namespace aldova
