// The input step's limits on the values of the form's fields, shared with the Tools
// dialogs, which offer only values the form will take. Each compares exactly as the input
// step always has: single-precision limits where they are written with f, double others.
#pragma once

inline bool domewithinlimits(float dome) {
  return !(dome <= -100.0f || dome > 100.0f);
}
inline bool chamberwithinlimits(float chamber) {
  return !(chamber <= 10.0f || chamber > 200.0f);
}
// The double 0.3, so a typed 0.3 (its float lies just above) is outside.
inline bool pistonheightwithinlimits(float height) {
  return !(height < -0.3 || height > 0.3);
}
inline bool gasketthicknesswithinlimits(float thickness) {
  return !(thickness < 0.0 || thickness > 0.1);
}
// A closing of 0 means "not given" to the input step; that is for the caller to decide.
inline bool intakeclosewithinlimits(float closing) {
  return !(closing < 10.0f || closing > 90.0f);
}
