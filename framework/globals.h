// globals.h - the lessons' shared state.
//
// The lesson code is written as routines without parameters: a caller sets
// named globals, calls a routine and reads its results from other globals.
// Every name that more than one file of the framework, the figures or the
// lessons uses is declared here, once. Spelling: a number NAME is `float
// NAME`; a text NAME$ is `std::string NAME_S`; arrays are NAME_A (numbers)
// and NAME_SA (texts), indexed X_A(i) or G_A(i, 1) and bounds-checked.
//
// Everything starts at 0 or empty; StartProgram dimensions the arrays.
// ResetGlobals puts every value back to its start (tests use it).
#pragma once

#include <string>

#include "platform/basic.h"

// clang-format off
extern float A, A1, A2, AA1, AA2, AAAX, AAAY, AIDA, AIDA1, AINP, AX, AX1, AX2, AY, AY1, AY2, B, B1,
    B2, BB1, BB2, BSEN, BUN, BX, BX1, BY, BY1, C, CCC0, CCC1, CCC2, CCC3, CCC5, CX, CY, D, D1, D2,
    DB, DB1, DBM1, DBM2, DR, DS, DS1, DS2, DS4, DSM1, DSM2, DX, DY, E1, E2, EX, EY, FKIG, GGX, GGY,
    GX0, GX1, GX2, GX3, GX4, GY0, GY1, GY2, GY3, GY4, H, HABA, HH, HH1, HH2, HH3, HH4, HH5, HHKIG,
    HHP, HONSU, HOUKOU, HROOT, I, IB8, II, ITI, JYOU, JYOUK, KAIX, KAIY, KAKKO, KAKKO1, KAKU,
    KAKUDO, KB8, KJ1, KJ2, KJ3, L, LB8, LE, LEM, LLT, LT1, M, MUKI, MU_DO, N, N1, N2, N3, NAG,
    NAGA, NAGASA, NAGASA1, NAKA, PI, R, R1, R1A, R1B, R1B1, R1I, R2, RR, SAIGO, SENTAKU, SIZE,
    SIZE1, TA1, TA2, TA3, TA5, TA6, TAKASA, TATE, TBBO, TBBO1, TBSI, TBSI1, TII, TX, TXM, TY, X,
    X1, X2, X3, X4, XI0, XI1, XI2, XT, XX, XX1, Y, Y1, Y2, Y22, Y3, Y4, YA, YAK, YAK1, YI1, YOKO,
    YT, YY, YY1, ZX, ZX0, ZX1, ZX2, ZX3, ZX4, ZX5, ZY, ZY0, ZY1, ZY2, ZY3, ZY4, ZY5;

extern std::string A11_S, A1_S, A21_S, A2_S, A31_S, A3_S, A41_S, A4_S, A5_S, AA1_S, AAA_S, AA_A_S,
    AA_S, AINP_S, A_S, B1_S, B2_S, B3_S, B4_S, B_S, DA1_S, DB_S, DS1_S, DS2_S, DS3_S, DS4_S, DS_S,
    FDS1_S, HENK1_S, HENK2_S, HENK3_S, HENK_S, HYOUJI_S, I_S, KAKUDO_S, MOTOA_S, R1A1_S, R1A_S,
    R1B_S, RABM_S, RAB_S, RTASKAI1_S, RTASKAI2_S, R_S, TITLE_S, TKAI1_S, TKAI2_S, X8_S, X9_S, X_S,
    Y_S;

extern rt::Array<float> F_A, G_A, HH_A, H_A, R_A, SFU_A, T_A, U_A, V_A, XW_A, XX_A, X_A, YW_A,
    YY_A, Y_A;

extern rt::Array<std::string> F_SA, KKAI_SA, R1B_SA, RABM_SA, RAB_SA, TANI_SA, TKAI_SA, T_SA, U_SA,
    V_SA, X_SA, Y_SA;
// clang-format on

// Every number to 0, every text to "", every array undimensioned.
void ResetGlobals();
