// Solving the engine for a target static ratio: the clearance volume the ratio asks for,
// and the value of one input that gives it with the others as the last calculation used
// them; then the ratio a chosen value really gives, by the calculation itself.
#pragma once

// The inputs that can be solved for, by the form's own units: cc for the chamber and the
// dome, inches for the gasket thickness and the piston height (below the deck positive).
enum class solvedinput { chamber, dome, gasketthickness, pistonheight };

// The clearance in cc (the space above the piston at top dead centre) that gives the
// target ratio with the swept volume of the last calculation: Vs / (target - 1). Double.
double clearancefortarget(float target);

// The value of the input that makes the clearance with the other inputs unchanged; the
// deck and gasket volumes are the calculation's own, to the bit. Double, not rounded; not
// finite when the gasket bore or the bore is 0 and the input is a height or a thickness.
double inputforclearance(solvedinput input, double clearance);

// The static ratio the calculation gives with the input set to value and every other
// quantity as it is; the quantities (results and texts too) are left exactly as they were,
// so the next calculation the operator asks for is not disturbed. Returns 0, or 1 when the
// calculation refuses the clearance or has no static ratio to give.
int staticratiowith(solvedinput input, float value, float* ratio);
