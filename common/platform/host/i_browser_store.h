#pragma once
// In the web page the game directory is kept in the browser's IndexedDB: what a program writes
// lives in memory until it is stored there. A file or a directory flushed to the disk is stored
// at once, so a tab closed between two steps of a save leaves them stored in the order they
// were made, as a disk keeps what was flushed. Elsewhere the disk itself keeps them.
namespace kav::host {

// Stores every change of the game directory made since the last call, all of them or none in
// one transaction of the browser; 0 when done (always, off the web), else EIO.
int storeFileChanges();

}  // namespace kav::host
