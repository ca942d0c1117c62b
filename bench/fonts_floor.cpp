// fonts_floor - the floor a bare start of a lesson program is measured
// against (bench/headless_bench.cpp): it looks up the faces that
// `lessonplay PROGRAM --keys ""` looks up before its first wait, the way the
// platform looked every face up before it took them from their files:
// fontconfig's default configuration, FcFontMatch, a cairo font face. Then it
// exits. It loads the same shared libraries as lessonplay (cairo, fontconfig,
// freetype, the C++ runtime), so what lessonplay costs above it is the
// program's own work.
//
//   fonts_floor PROGRAM      PROGRAM: aldova benrith corvel emvar dremmit fendro
//
// Limits: the face lists are those of the programs' start screens as they
// stand; a menu that starts to use another face needs its line below.
// Depends on cairo (cairo-ft) and fontconfig.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

struct Face {
  const char* family;
  bool bold;
  bool italic;
};

const Face kGothicBold{"IPAGothic", true, false};
const Face kSerifBold{"Liberation Serif", true, false};
const Face kSerifBoldItalic{"Liberation Serif", true, true};

struct ProgramFaces {
  std::string_view program;
  std::vector<Face> faces;
};

const ProgramFaces kStartFaces[] = {
    {"aldova", {kGothicBold, kSerifBold, kSerifBoldItalic}},
    {"benrith", {kGothicBold}},
    {"corvel", {kGothicBold, kSerifBold}},
    {"emvar", {kGothicBold, kSerifBoldItalic}},
    {"dremmit", {kGothicBold}},
    {"fendro", {kGothicBold}},
};

cairo_font_face_t* MatchFace(const Face& face) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
  FcPatternAddInteger(pattern, FC_WEIGHT, face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, face.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return nullptr;
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return cairoFace;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view program = argc > 1 ? argv[1] : "";
  for (const ProgramFaces& p : kStartFaces) {
    if (p.program != program) continue;
    std::vector<cairo_font_face_t*> faces;
    for (const Face& face : p.faces) faces.push_back(MatchFace(face));
    for (cairo_font_face_t* face : faces) {
      if (!face) return 1;
      cairo_font_face_destroy(face);
    }
    return 0;
  }
  std::fprintf(stderr, "usage: fonts_floor PROGRAM (aldova benrith corvel emvar dremmit fendro)\n");
  return 2;
}
