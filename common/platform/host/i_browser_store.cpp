#include "common/platform/host/i_browser_store.h"

#include <cerrno>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

namespace {

// One synchronisation of the file system towards IndexedDB: the browser puts the changed files
// and deletes the removed ones in one transaction, so it is kept whole or not at all. The
// program waits for the transaction's end.
// clang-format off
EM_ASYNC_JS(int, storeChangesInBrowser, (), {
  return await new Promise(resolve => {
    FS.syncfs(false, error => {
      if (error) console.error('the game directory could not be stored: ' + error);
      resolve(error ? 1 : 0);
    });
  });
});
// clang-format on

}  // namespace

namespace kav::host {

int storeFileChanges() { return storeChangesInBrowser() == 0 ? 0 : EIO; }

}  // namespace kav::host

#else

namespace kav::host {

int storeFileChanges() { return 0; }

}  // namespace kav::host

#endif
