// The program's icon from the pixels the build wrote: no decoding, no image reader.
#include "desktop/programicon.h"

#include <QImage>
#include <QPixmap>

#include "desktop/programiconimages.h"

QIcon programicon() {
  QIcon icon;
  for (int index = 0; index < programiconimagecount; ++index) {
    const programiconimage& drawn = programiconimages[index];
    // Over the program's own constant pixels; the pixmap takes a copy.
    const QImage image(reinterpret_cast<const uchar*>(drawn.argb), drawn.size, drawn.size,
                       drawn.size * 4, QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
