// A build tool: writes a C++ source carrying the icon's drawings as ready pixels, so the
// program shows its icon without decoding PNG at start-up (over a millisecond for the five
// window sizes, most of it the first decode).
// Usage: iconpixels OUTPUT.cpp SIZE PNG [SIZE PNG ...]
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool appendpixels(std::string& arrays, std::string& table, int size, const char* png) {
  QImage image(QString::fromLocal8Bit(png), "png");
  if (image.isNull()) {
    std::fprintf(stderr, "iconpixels: cannot read %s as PNG\n", png);
    return false;
  }
  if (image.width() != size || image.height() != size) {
    std::fprintf(stderr, "iconpixels: %s is %dx%d, not %dx%d\n", png, image.width(),
                 image.height(), size, size);
    return false;
  }
  image.convertTo(QImage::Format_ARGB32_Premultiplied);
  const std::string name = "pixels" + std::to_string(size);
  arrays += "const std::uint32_t " + name + "[] = {";
  char word[24];
  for (int y = 0; y < size; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < size; ++x) {
      std::snprintf(word, sizeof word, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ",
                    static_cast<unsigned>(row[x]));
      arrays += word;
    }
  }
  arrays += "\n};\n";
  table += "    {" + std::to_string(size) + ", " + name + "},\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: iconpixels OUTPUT.cpp SIZE PNG [SIZE PNG ...]\n");
    return 2;
  }
  std::string arrays;
  std::string table;
  int count = 0;
  for (int index = 2; index < argc; index += 2) {
    const int size = std::atoi(argv[index]);
    if (size <= 0 || !appendpixels(arrays, table, size, argv[index + 1])) return 1;
    ++count;
  }
  const std::string source =
      "// Written by desktop/iconpixels.cpp from the drawings of "
      "desktop/org.compcalc.Compcalc.svg.\n"
      "#include \"desktop/programiconimages.h\"\n\nnamespace {\n" +
      arrays + "}  // namespace\n\nconst programiconimage programiconimages[] = {\n" + table +
      "};\nconst int programiconimagecount = " + std::to_string(count) + ";\n";
  FILE* output = std::fopen(argv[1], "w");
  if (output == nullptr || std::fputs(source.c_str(), output) < 0 || std::fclose(output) != 0) {
    std::fprintf(stderr, "iconpixels: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
