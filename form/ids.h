// The calculator form's ids and title, written once: the resource script includes this
// header and so does the code. Only #define lines and comments: windres's preprocessor and
// our layer's script reader both read it, and the reader refuses anything else.
// Ids run one hundred per input group: 2xx bore, 3xx stroke, 4xx piston dome, 5xx chamber,
// 6xx piston height, 7xx head gasket, 8xx cam timing. The preset tables are form/presets.h.
#pragma once

// The dialog's caption and the About box's first words. No doubled quote: C++ would read
// it as two texts joined, the resource script as one quote.
#define programtitle "Engine Compression Calculator"

// Commands.
#define idcalculate 1  // the default push button; Enter sends it too
#define idexit 2       // File > Exit; Escape and the close box send it too
#define idabout 100    // Help > About...
#define idopenbuild 120    // File > Open Build...; Ctrl+O too
#define idsavebuild 121    // File > Save Build; Ctrl+S too
#define idsavebuildas 122  // File > Save Build As...
#define idnewbuild 123     // File > New Build; Ctrl+N too

#define idicon 101      // asked for at start-up; resources/windows.rc carries it
#define iddialog 102    // the dialog template
#define idgroupbox 103  // shared by every group box, never addressed
#define idlabel 104     // shared by every label, never addressed
#define idmenu 105      // the dialog's menu bar
#define idaccelerators 106  // Ctrl+N, Ctrl+O and Ctrl+S, which WinMain's loop translates

// Bore: the common bores, "Other:" and its field.
#define idbore3498 200
#define idbore3515 201
#define idbore3563 202
#define idbore3813 203
#define idbore3875 204
#define idbore3938 205
#define idbore4125 206
#define idbore4250 207
#define idboreother 208
#define idborefield 209
// Stroke: the common strokes, "Other:" and its field.
#define idstroke3125 300
#define idstroke3600 301
#define idstroke3625 302
#define idstroke3813 303
#define idstroke4000 304
#define idstroke4250 305
#define idstrokeother 306
#define idstrokefield 307
#define idstroke4375 308
#define idstroke4625 309
// Piston dome.
#define iddomevolume 400
#define iddomefield 401
#define idinchdownvolume 402  // volume measured with the piston one inch down
#define idinchdownfield 403
// Chamber.
#define idchamber62 500
#define idchamber67 501
#define idchamberother 502
#define idchamberfield 503
#define idchamber78 504
#define idchamber85 505
// Piston height.
#define idheightzero 600
#define idheightbelow 601
#define idheightbelowfield 602
#define idheightabove 603
#define idheightabovefield 604
// Head gasket.
#define idgasketbore 700
#define idgasketthickness 701
// Cam timing.
#define idintakeclose 800
#define idrodlength 801

// The Tools menu: each item's command is also the id of the dialog it opens, whose
// controls take the rest of its hundred.
#define idclose 2  // each Tools dialog's Close: IDCANCEL, which Escape and the close box send
// Intake closing from the cam card.
#define idintaketool 1200
#define idintakeduration 1201
#define idintakecenterline 1202
#define idintakeworkout 1210  // the default button
#define idintakeuse 1211
#define idintakeanswer 1220
// Target compression.
#define idtargettool 1300
#define idtargetratio 1301
#define idsolvechamber 1310  // the radio buttons of what to solve for, in order
#define idsolvedome 1311
#define idsolvegasket 1312
#define idsolveheight 1313
#define idtargetsolve 1320  // the default button
#define idtargetuse 1321
#define idtargetanswer 1330
// Cranking compression at altitude.
#define idaltitudetool 1400
#define idelevation 1401
#define idaltitudeworkout 1410  // the default button
#define idaltitudeanswer 1420
// The chart of the corrected ratio and cranking pressure against the intake closing.
#define idcharttool 1500
#define idchart 1501  // the chart itself, a control of the program's own class
#define idcopytable 1510  // the default button
#define chartclass "CompcalcIntakeChart"
// The build sheet: the whole build, one item a line.
#define idsheettool 1600
#define idsheettext 1601
#define idsheetcopy 1610      // the default button
#define idsheetsavehtml 1611
// Builds side by side: the form and up to three builds from files.
#define idcomparetool 1700
#define idcompareadd 1701  // the default button
#define idcompareremove 1702
#define idcomparecopy 1710
#define idcomparetable 1720  // the table, a control of the program's own class
#define idcomparechoose1 1731  // the radio buttons choosing the build Remove takes away
#define idcomparechoose2 1732
#define idcomparechoose3 1733
#define compareclass "CompcalcBuildTable"
// Metric entry: the form's lengths in millimetres.
#define idmetrictool 1800
#define idmetricbore 1801
#define idmetricstroke 1802
#define idmetricrod 1803
#define idmetricheight 1804
#define idmetricgasketbore 1805
#define idmetricthickness 1806
#define idmetricbelow 1810  // the piston height's direction, in order
#define idmetricabove 1811
#define idmetricuse 1820  // the default button
