#!/usr/bin/env python3
# Works out, by a route separate from the program, the results the engine tests expect:
# Python doubles for the arithmetic, struct's 32-bit packing for every single-precision
# store, and decimal.Decimal (exact value, halves rounded up) for the printed figures.
# Run once; its output rows were pasted into the tables of calculation_test.cpp.
import decimal
import math
import struct

decimal.getcontext().prec = 2000
PI = 3.1415926539
INCH = 2.54


def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def fmt(value, width, decimals):
    if math.isnan(value):
        text = "nan"
    elif math.isinf(value):
        text = "-inf" if value < 0 else "inf"
    else:
        exact = decimal.Decimal(value)
        text = "{:f}".format(exact.quantize(decimal.Decimal(1).scaleb(-decimals),
                                            rounding=decimal.ROUND_HALF_UP))
        if math.copysign(1.0, value) < 0 and not text.startswith("-"):
            text = "-" + text
    return text.rjust(width)


def cylinder(diameter, height):
    half = f32(diameter / 2)
    return half * half * PI * height


def calculate(e):
    bore, stroke, dome, chamber, height, gid, gth, ic, rod = (
        f32(e[k]) for k in ("bore", "stroke", "dome", "chamber", "height", "gasketid",
                            "thickness", "intakeclose", "rod"))
    r = {"status": 0}
    ci = f32(cylinder(bore, stroke))
    cc = f32(ci * INCH * INCH * INCH)
    r["ci"], r["cc"] = ci, cc
    text = ("Single Cylinder Displacement = %sci (%scc)\nTwin   Cylinder Displacement = %sci (%scc)"
            % (fmt(ci, 2, 2), fmt(cc, 4, 2), fmt(2 * ci, 2, 2), fmt(2 * cc, 4, 2)))
    r["text"] = text
    if not e["calccompression"]:
        return r
    deck = f32(cylinder(bore, height) * INCH * INCH * INCH)
    gasket = f32(cylinder(gid, gth) * INCH * INCH * INCH)
    clearance = deck + chamber + gasket - dome
    if not clearance > 0:
        r["status"] = 1
        r["error"] = "Invalid clearance volume %scc" % fmt(clearance, 2, 2)
        return r
    ratio = f32((cc + deck + chamber + gasket - dome) / clearance)
    r["ratio"] = ratio
    text += "\nStatic Compression Ratio = %s:1" % fmt(ratio, 2, 2)
    r["text"] = text
    if not e["calccorrected"]:
        return r
    crank = f32(stroke / 2)
    theta = ic * PI / 180
    s = f32(math.sin(theta) * crank)
    c = f32(math.sqrt(crank * crank - s * s))
    p = f32(math.sqrt(rod * rod - s * s))
    eff = f32(stroke - ((p - c) - (rod - f32(stroke / 2))))
    cci = f32(cylinder(bore, eff))
    ccc = f32(cci * INCH * INCH * INCH)
    corrected = f32((ccc + deck + chamber + gasket - dome) / clearance)
    try:
        cranking = f32(math.pow(corrected, 1.2) * 14.7 - 14.7)
    except (ValueError, OverflowError):
        cranking = float("nan")
    r["corrected"], r["cranking"] = corrected, cranking
    text += ("\nCorrected Compression Ratio = %s:1\nCranking Compression = %spsi"
             % (fmt(corrected, 2, 2), fmt(cranking, 2, 1)))
    r["text"] = text
    return r


def engine(**kw):
    e = dict(dome=0, chamber=85, height=0, thickness=0.03, intakeclose=30, rod=7.44,
             calccompression=1, calccorrected=1)
    e.update(kw)
    e.setdefault("gasketid", e["bore"])
    return e


ENGINES = {
    # The typical calculation: bore 3.875, stroke 4.250 with its 7.440 rod, 85cc chamber.
    "TypicalEngine": engine(bore=3.875, stroke=4.25),
    # One engine for each stroke preset; rods from the preset's linked text or typed.
    "Stroke3125": engine(bore=3.498, stroke=3.125, rod=7.27, chamber=62, dome=2.5,
                         gasketid=3.55, thickness=0.045, intakeclose=45),
    "Stroke3600": engine(bore=3.5625, stroke=3.6, rod=7.0, chamber=67, dome=-3,
                         intakeclose=35),
    "Stroke3625": engine(bore=3.8125, stroke=3.625, rod=6.9, chamber=78, intakeclose=40),
    "Stroke38125": engine(bore=3.498, stroke=3.8125, rod=6.926, chamber=67, gasketid=3.55,
                          intakeclose=35),
    "Stroke4000": engine(bore=3.8125, stroke=4.0, rod=7.666, chamber=78, intakeclose=38),
    "Stroke4250": engine(bore=3.9375, stroke=4.25, chamber=85, dome=5.5, thickness=0.04,
                         intakeclose=32),
    "Stroke4375": engine(bore=4.125, stroke=4.375, rod=7.44, chamber=92, intakeclose=37),
    "Stroke4625": engine(bore=4.25, stroke=4.625, rod=7.6, chamber=100, intakeclose=42),
    # Dome and dish, piston above and below the deck, against the typical engine.
    "Dome": engine(bore=3.875, stroke=4.25, dome=5),
    "Dish": engine(bore=3.875, stroke=4.25, dome=-5),
    "AboveDeck": engine(bore=3.875, stroke=4.25, height=-0.01),
    "BelowDeck": engine(bore=3.875, stroke=4.25, height=0.01),
    # Intake closing at 90 degrees: the pin is a full crank radius off centre.
    "IntakeClose90": engine(bore=3.875, stroke=4.25, intakeclose=90),
    "IntakeClose10": engine(bore=3.875, stroke=4.25, intakeclose=10),
    # Largest bore and stroke, smallest chamber.
    "Largest": engine(bore=6, stroke=6, chamber=10.01, rod=18, intakeclose=90),
    # No deck height, dome or gasket: (swept + chamber) / chamber.
    "Plain": engine(bore=3.875, stroke=4.25, thickness=0, calccorrected=0),
    # Two and three lines.
    "DisplacementOnly": engine(bore=3.875, stroke=4.25, calccompression=0),
    "NoCorrected": engine(bore=3.875, stroke=4.25, calccorrected=0),
    # Clearance at zero and below.
    "ClearanceZero": engine(bore=3.875, stroke=4.25, thickness=0, chamber=50, dome=50),
    "ClearanceNegative": engine(bore=3.875, stroke=4.25, thickness=0, chamber=50, dome=60),
    "ClearanceTinyNegative": engine(bore=3.875, stroke=4.25, thickness=0, chamber=50,
                                    dome=50.001),
}


def tiny_clearance():
    # Bore and stroke 6, the piston above the deck by as much as its chamber, and a dish
    # of 1e-27cc: the clearance is the dish alone and the ratios run to thirty digits.
    deck = f32(cylinder(6, f32(-0.25)) * INCH * INCH * INCH)
    return engine(bore=6, stroke=6, height=-0.25, chamber=-deck, thickness=0, dome=-1e-27,
                  rod=18, intakeclose=10)


ENGINES["TinyClearance"] = tiny_clearance()


# Cylinders in inches, diameter and height, for the volume in cc the engine and the input
# step share: one inch of bore as the dome from one inch down takes it, a gasket, and a
# piston above the deck.
CYLINDERS = [(3.875, 1.0), (3.5625, 1.0), (3.875, 0.03), (6.0, -0.25)]


def chex(x):
    """A C++ hexadecimal float literal holding exactly the single-precision value x."""
    if x == 0:
        return "0.0f"
    mantissa, exponent = x.hex().split("p")
    return mantissa.rstrip("0").rstrip(".") + "p" + exponent + "f"


def dhex(x):
    """A C++ hexadecimal double literal holding exactly x."""
    mantissa, exponent = x.hex().split("p")
    return mantissa.rstrip("0").rstrip(".") + "p" + exponent


def cdecimal(x):
    """The value as typed on the form, as a C++ float literal."""
    return repr(float(x)) + "f"


def cstring(text):
    """The text as adjacent C++ string literals, one line of the text each."""
    return '\\n"\n     "'.join(('"' + text + '"').split("\n"))


UNTOUCHED = "untouched"

if __name__ == "__main__":
    for name, e in ENGINES.items():
        r = calculate(e)
        if r["status"]:
            continue
        inputs = ", ".join(cdecimal(e[k]) if k != "chamber" or name != "TinyClearance"
                           else chex(e[k])
                           for k in ("bore", "stroke", "dome", "chamber", "height", "gasketid",
                                     "thickness", "intakeclose", "rod"))
        results = ", ".join(chex(r[k]) if k in r else UNTOUCHED
                            for k in ("ci", "cc", "ratio", "corrected", "cranking"))
        print("    {\"%s\", {%s, %d, %d},\n     {%s},\n     %s},  // %d characters"
              % (name, inputs, e["calccompression"], e["calccorrected"], results,
                 cstring(r["text"]), len(r["text"])))
    for name, e in ENGINES.items():
        r = calculate(e)
        if r["status"]:
            print("    {\"%s\", %s, %s, \"%s\"},"
                  % (name, cdecimal(e["chamber"]), cdecimal(e["dome"]), r["error"]))
    for diameter, height in CYLINDERS:
        volume = cylinder(f32(diameter), f32(height)) * INCH * INCH * INCH
        print("    {%s, %s, %s}," % (cdecimal(diameter), cdecimal(height), dhex(volume)))
