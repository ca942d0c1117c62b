#pragma once
// Draws one screen with every face, several sizes and scales, each shape
// kind and all 16 colours, for looking at.
void DrawTestSheet();
