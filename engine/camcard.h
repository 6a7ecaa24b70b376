// The intake valve's closing point from the figures a cam card gives for it.
#pragma once

// Degrees after bottom dead centre at which the intake valve closes, from its duration at
// .053" lift and its centerline (degrees after top dead centre): the valve is open for
// half the duration either side of the centerline, and bottom dead centre lies 180
// degrees after top. Worked in double from the single-precision values the fields gave.
double intakeclosingabdc(float duration, float centerline);
