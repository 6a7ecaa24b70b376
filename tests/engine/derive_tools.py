#!/usr/bin/env python3
# Works out, by a route separate from the program, what the tests of the Tools dialogs
# expect: the engine model of derive_expected.py (Python doubles, a 32-bit pack for each
# single-precision store, decimal.Decimal with halves rounded away from zero for texts),
# and the three planning formulas written from their definitions. Run once; its output
# rows were pasted into the tables of tools_test.cpp and the Tools dialogs' tests under tests/shell.
import decimal

from derive_expected import INCH, calculate, chex, dhex, engine, f32, fmt


def closing(duration, centerline):
    """Intake closing after BDC: centerline + duration / 2 - 180, in double."""
    return f32(centerline) + f32(duration) / 2 - 180


def atmosphere(feet):
    """The standard atmosphere scaled to 14.7 psi at sea level."""
    return 14.7 * (1 - 6.8754e-6 * f32(feet)) ** 5.2559


def cranking(corrected, feet):
    p = atmosphere(feet)
    return f32(p * f32(corrected) ** 1.2 - p)


def volume(diameter, height):
    half = f32(f32(diameter) / 2)
    return half * half * 3.1415926539 * f32(height) * INCH * INCH * INCH


def solve(e, target):
    """The clearance a target ratio asks for, and each input that gives it."""
    r = calculate(e)
    deck = f32(volume(e["bore"], e["height"]))
    gasket = f32(volume(e["gasketid"], e["thickness"]))
    chamber, dome = f32(e["chamber"]), f32(e["dome"])
    c = r["cc"] / (f32(target) - 1)
    return c, {
        "chamber": c - deck - gasket + dome,
        "dome": deck + chamber + gasket - c,
        "thickness": (c - deck - chamber + dome) / volume(e["gasketid"], 1),
        "height": (c - chamber - gasket + dome) / volume(e["bore"], 1),
    }


LIMITS = {
    "chamber": lambda v: not (v <= 10 or v > 200),
    "dome": lambda v: not (v <= -100 or v > 100),
    "thickness": lambda v: not (v < 0 or v > 0.1),
    "height": lambda v: not (v < -0.3 or v > 0.3),
}
NAMES = {"chamber": ("Chamber volume", "cc", 2), "dome": ("Dome volume", "cc", 2),
         "thickness": ("Gasket thickness", "", 3), "height": ("Piston height", "", 3)}


def figure(value, decimals):
    text = fmt(value, 1, decimals)
    if text.startswith("-") and set(text[1:]) <= set("0."):
        text = text[1:]
    if decimals == 3 and text.startswith("0."):
        text = text[1:]
    return text


def answer(e, target, what):
    """The target dialog's answer, as its text, with the ratio the figure gives."""
    _, values = solve(e, target)
    value = values[what]
    name, unit, decimals = NAMES[what]
    above = what == "height" and value < 0
    text = figure(-value if above else value, decimals)
    read = f32(float(text)) * (-1 if above else 1)
    if abs(value) >= 1e6 or not LIMITS[what](read):
        return "No %s within the form's limits gives %s:1" % (name.lower(), fmt(f32(target), 2, 2))
    changed = dict(e)
    changed[what] = read
    ratio = calculate(changed)["ratio"]
    where = (" above deck" if above else " below deck") if what == "height" else ""
    return "%s %s%s%s gives %s:1" % (name, text, unit, where, fmt(ratio, 2, 2))


def intake(duration, centerline):
    """The intake dialog's answer or message for the two fields' texts."""
    d, c = float(duration), float(centerline)
    if not 180 <= f32(d) <= 360:
        return "Enter an intake duration from 180 to 360 degrees"
    if not 80 <= f32(c) <= 140:
        return "Enter an intake centerline from 80 to 140 degrees"
    text = figure(closing(d, c), 1)
    if not 10 <= f32(float(text)) <= 90:
        return "Intake closing %s is outside 10 to 90 degrees ABDC" % text
    return "Intake closes at %s degrees ABDC" % text


def altitude(e, elevation):
    h = f32(float(elevation))
    if not -1000 <= h <= 15000:
        return "Enter an elevation from -1000 to 15000 ft"
    r = calculate(e)
    return "Cranking Compression at %s ft = %spsi (sea level %spsi)" % (
        fmt(h, 1, 0), fmt(cranking(r["corrected"], h), 2, 1), fmt(r["cranking"], 2, 1))


# The engine tables: cam card figures, elevations with two corrected ratios.
CAMCARDS = [("Typical", 250, 106), ("Tie", 240.5, 105), ("SingleAboveTie", 240.1, 105),
            ("ShortestEarliest", 180, 80), ("LongestLatest", 360, 140),
            ("Fraction", 228.3, 107.7)]
ELEVATIONS = [("SeaLevel", 0), ("Denver", 5280.4), ("FortySixHundred", 4600),
              ("BelowSea", -1000), ("Highest", 15000), ("OneFoot", 1)]
CORRECTED = [("Typical", 9.6), ("Mild", 8.0)]

# The engines the target dialog is tried on, as the form is filled in for them.
TYPICAL = engine(bore=3.875, stroke=4.25)
TARGET_ENGINES = {
    "typical": TYPICAL,
    "dishedabovedeck": engine(bore=3.875, stroke=4.25, dome=-5, height=-0.01, chamber=78),
    "sportsterdome": engine(bore=3.498, stroke=3.8125, rod=6.926, chamber=67, dome=2.5,
                            gasketid=3.55, thickness=0.045),
    "bigborebelowdeck": engine(bore=4.125, stroke=4.375, chamber=92, height=0.02,
                               thickness=0.04),
}
TARGETS = [1.5, 9, 10.5, 11, 30]
CHOICES = {"chamber": "idsolvechamber", "dome": "idsolvedome", "thickness": "idsolvegasket",
           "height": "idsolveheight"}


def label(value):
    return str(value).replace(".", "_").replace("-", "Minus")


if __name__ == "__main__":
    print("// engine: intake closing")
    for name, d, c in CAMCARDS:
        print('    {"%s", %sf, %sf, %s},' % (name, float(d), float(c), dhex(closing(d, c))))
    print("// engine: atmosphere and cranking")
    for rname, cr in CORRECTED:
        for hname, h in ELEVATIONS:
            print('    {"%s%s", %sf, %sf, %s, %s},' % (rname, hname, float(cr), float(h),
                                                  dhex(atmosphere(h)), chex(cranking(cr, h))))
    print("// engine: target solutions")
    for name, e in TARGET_ENGINES.items():
        for t in TARGETS:
            c, v = solve(e, t)
            print('    {"%s%s", %s, %sf, %s,\n     {%s, %s, %s, %s}},' % (
                name, label(t), name, float(t), dhex(c), dhex(v["chamber"]), dhex(v["dome"]),
                dhex(v["thickness"]), dhex(v["height"])))
    print("// dialog: intake")
    for d, c in [("250", "106"), ("240.5", "105"), ("240.1", "105"), ("180", "100"),
                 ("179.9", "106"), ("360.1", "106"), ("360", "80"), ("250", "79.9"),
                 ("250", "140.1"), ("180", "99.96"), ("180", "99.9"), ("260", "140"),
                 ("260.1", "140"), ("", "106"), ("250", "x")]:
        try:
            shown = intake(d, c)
        except ValueError:
            shown = ("Enter an intake duration from 180 to 360 degrees" if not d
                     else "Enter an intake centerline from 80 to 140 degrees")
        print('    {"%s_%s", "%s", "%s", "%s"},' % (label(d) or "Empty", label(c), d, c, shown))
    print("// dialog: target answers")
    for name, e in TARGET_ENGINES.items():
        for t in TARGETS:
            for what, choice in CHOICES.items():
                print('    {"%s%s%s", %s, "%s", %s, "%s"},' % (
                    name, label(t), what, name, t, choice, answer(e, t, what)))
    print("// dialog: altitude")
    for hname, h in ELEVATIONS + [("TooLow", "-1000.1"), ("TooHigh", "15000.1")]:
        print('    {"%s", "%s", "%s"},' % (hname, h, altitude(TYPICAL, h)))
