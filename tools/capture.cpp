// Taking a drawn picture off the screen as an image block.
#include "tools/capture.h"

namespace vk::assets {

std::vector<Word> CaptureImage(const Rect& rect) {
  ImageStore store(ImageBlockWords(rect.Width(), rect.Height()));
  GetImage(rect.left, rect.top, rect.right, rect.bottom, store, 0);
  return {store.begin(), store.end()};
}

}  // namespace vk::assets
