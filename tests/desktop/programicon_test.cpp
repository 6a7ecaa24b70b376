// The window icon the program carries: every size drawn, and read without loading any
// image-format plugin.
#include "desktop/programicon.h"

#include <gtest/gtest.h>
#include <link.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <string>

namespace {

// The image-format plugins in the process (Qt keeps them in a folder of that name).
int loadedimageplugins() {
  int count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        if (std::string(info->dlpi_name).find("/imageformats/") != std::string::npos) {
          ++*static_cast<int*>(data);
        }
        return 0;
      },
      &count);
  return count;
}

TEST(programicon, carrieseverywindowsizedrawn) {
  const QIcon icon = programicon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  ASSERT_EQ(sizes.size(), 5);
  const int expected[] = {16, 24, 32, 48, 64};
  for (int index = 0; index < 5; ++index) {
    const int size = expected[index];
    EXPECT_EQ(sizes[index], QSize(size, size));
    const QImage image = icon.pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size)) << size;
    // Drawn, not blank: the corner stays clear of the cylinder, the head's middle is
    // opaque and dark.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    const QRgb head = image.pixel(size / 4, size * 8 / 64);
    EXPECT_EQ(qAlpha(head), 255) << size;
    EXPECT_LT(qGray(head), 80) << size;
  }
}

TEST(programicon, loadsnoimageformatplugin) {
  ASSERT_EQ(loadedimageplugins(), 0) << "a plugin was loaded before the test";
  programicon();
  EXPECT_EQ(loadedimageplugins(), 0);
  // The ordinary way to read the same bytes does load them: the test can see them.
  QImage::fromData(QByteArray("\x89PNG\r\n\x1a\n", 8), "PNG");
  EXPECT_GT(loadedimageplugins(), 0);
}

}  // namespace
