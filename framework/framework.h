// framework.h - the lesson framework's routines.
//
// Every routine here takes no parameters and returns nothing: the caller
// sets the globals of framework/globals.h, calls, and reads the results from
// other globals. Each routine's comment names what it reads and leaves; the
// scratch globals it overwrites are listed in its source file. A caller
// keeps nothing in scratch globals across a call.
//
// Index
//   1. Start-up and the error screen        (framework/startup.cpp)
//   2. Plain text and full-width conversion (framework/plain_text.cpp)
//   3. Number entry, prompts and pauses     (framework/entry.cpp)
//   4. Fractions and number texts           (framework/fractions.cpp)
//   5. Formula text                         (framework/formula_text.cpp)
//   6. Table cells and small text           (framework/cells.cpp)
//   7. Directions, dotted arcs and labels   (framework/arcs.cpp)
//   8. Marks                                (framework/marks.cpp)
//   9. Grid frame and polygon               (framework/grid.cpp)
//  10. Line geometry and arrows             (framework/lines.cpp)
// The lesson screen patterns built on these are in framework/patterns.h.
#pragma once

#include <string_view>

#include "framework/globals.h"

// ---------------------------------------------------------------------------
// 1. Start-up and the error screen
// ---------------------------------------------------------------------------
// Which deliverable is running. Set once by StartProgram; the few routines
// that differ between programs (the script l, the figures' frames, the step
// prompt's message) read it.
enum class ProgramKind { Aldova, Benrith, Corvel, Emvar, Dremmit, Fendro, Test };
extern ProgramKind CurrentProgram;

// Start-up: arms the error screen, sets font, width and seed, gives the
// globals their start values, dimensions the shared arrays (Emvar and
// Dremmit with their own bounds) and runs `mainMenu`, which ends the
// program by rt::EndProgram(). Any runtime error ends on ShowRuntimeError.
void StartProgram(ProgramKind kind, std::string_view title, void (*mainMenu)());
void ShowRuntimeError(int line, int number);  // never returns
void ReseedRandom();                          // A = h + m + s; reseeds
void FlushKeys();                             // discards waiting keys; I_S = ""

// ---------------------------------------------------------------------------
// 2-10. The routines of each section (see the section's source file)
// ---------------------------------------------------------------------------
void DrawPlainText();
void DrawPlainChars();
void ConvertToFullWidth();
void RemoveSpaces();

void ReadNumberEntry();
void RunEntryKeyLoop();
void ParseEntryValue();
void AskNumberBesideAnswerBox();
void AskNumberOnBottomStrip();
void AskNextStep();
void WaitAnyKey();
void ShowMessageWaitKey();
void ClearAnswerStrip();
void ClearBottomStrip();
void ClearWorkArea();
void ClearStripRightOfAnswerBox();

void ReduceFraction();
void ComputeGcdLcm();
void AddFractions();
void ConvertNumbersToText();
void StripMarkup();
void SimplifySquareRoot();

void TypesetSegment();
void DrawFormulaText();
void DrawStackedFraction();
void MeasureTextWidth();

void DrawTextCell();
void DrawTextCellOnLine();
void DrawTwoLineCell();
void TypesetSmallText();
void MeasureSmallTextWidth();
void DrawSmallTextCell();
void DrawSmallTwoLineCell();

void ComputeDirectionAngle();
void ComputeRayAngles();
void ComputeAngleDegrees();
void DrawDottedArc();
void ComputeArcPoint();
void PlaceVertexLabel();

void DrawParallelMarks();
void DrawEqualLengthMarks();
void DrawAngleMark();
void DrawRightAngleMark();

void DrawGridFrame();
void DrawPolygonOutline();
void LabelVerticesByLetter();
void LabelVerticesByName();

void IntersectLines();
void MarkPerpendicularFoot();
void DrawArrow();
void DrawDisplacementArrows();
void LabelHorizontalDisplacement();
void LabelVerticalDisplacement();
void IntersectLineAtCoordinate();
