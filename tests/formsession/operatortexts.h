// What an operator might type into a field of the form, drawn at random: plausible
// figures, the edge values of every limit, and every kind of text that is no number.
#pragma once
#include <random>
#include <string>

// A text for the edit field `field` (one of the form's edit ids).
std::string randomfieldtext(std::mt19937& random, int field);

// A figure from the field's range on a sound engine, so a form of them mostly passes.
std::string soundfieldtext(std::mt19937& random, int field);

// A whole number in [0, count), the same on every standard library.
unsigned pick(std::mt19937& random, unsigned count);
