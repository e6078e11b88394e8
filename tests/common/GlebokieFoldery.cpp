/*
 * Deletes a folder tree depth first, emptying each folder before removing it. Every entry is named
 * relative to its parent's open descriptor, so path length never matters.
 */
#include "GlebokieFoldery.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

void UsunPrzezDeskryptory(int rodzic, const char* nazwa) {
    const int fd = ::openat(rodzic, nazwa, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (fd >= 0) {
        DIR* katalog = ::fdopendir(fd);
        while (const dirent* d = ::readdir(katalog)) {
            const char* n = d->d_name;
            // Following "." or ".." would recurse into the same folder or climb out of it.
            if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
                continue;
            if (d->d_type == DT_DIR)
                UsunPrzezDeskryptory(fd, n);
            else
                ::unlinkat(fd, n, 0);
        }
        ::closedir(katalog);
    }
    ::unlinkat(rodzic, nazwa, AT_REMOVEDIR);
}
