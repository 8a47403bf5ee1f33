/*
 * Decides whether a path may be saved by the effective user and returns a reason to refuse, or an
 * empty string. It follows the path's chain of links with lstat and readlink, noting whether every
 * link and the final file are all ours or all root's. It then checks who owns the final file's
 * folder.
 */
#include "base/Ownership.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Paths.h"

namespace {

constexpr int kMaxLinkHops = 40; // as the kernel's own limit

std::string UserText(uid_t uid) {
    return "user " + std::to_string(uid);
}

} // namespace

std::string OwnershipRefusal(const std::string& path) {
    const uid_t me = ::geteuid();
    std::string file = path;
    bool linked = false;
    bool allMine = true;
    bool allRoot = true;
    std::string foreignLink;
    struct stat st {};
    int hop = 0;
    for (; hop < kMaxLinkHops; ++hop) {
        if (::lstat(file.c_str(), &st) != 0)
            break;
        if (!S_ISLNK(st.st_mode))
            break;
        linked = true;
        allMine = allMine && st.st_uid == me;
        allRoot = allRoot && st.st_uid == 0;
        if (st.st_uid != me && foreignLink.empty())
            foreignLink = file + " belongs to " + UserText(st.st_uid);
        char target[PATH_MAX];
        const ssize_t n = ::readlink(file.c_str(), target, sizeof target - 1);
        if (n <= 0)
            break;
        const std::string link(target, std::size_t(n));
        // A relative target is resolved in the folder that holds the link.
        file = link.front() == '/' ? link : FolderOf(file) + "/" + link;
    }
    if (linked) {
        struct stat target {};
        const bool present = ::lstat(file.c_str(), &target) == 0;
        // A link to nothing is refused by the writer with its own reason.
        if (present) {
            allMine = allMine && target.st_uid == me;
            allRoot = allRoot && target.st_uid == 0;
        }
        // A link of ours to a file of root's clears both allMine and allRoot, so it is refused.
        // foreignLink is empty then, so the reason names the target's owner.
        if (!(allMine || allRoot)) {
            if (!foreignLink.empty())
                return "it is a symbolic link that another user controls (" + foreignLink + ")";
            return "it is a symbolic link to " + file + ", which belongs to " +
                   UserText(target.st_uid);
        }
    }
    const std::string folder = FolderOf(file);
    struct stat dir {};
    // stat follows links, so the folder checked is the one the final file is in.
    if (::stat(folder.c_str(), &dir) == 0 && dir.st_uid != me)
        return "its folder " + folder + " belongs to " + UserText(dir.st_uid) +
               ", not to the user saving it";
    return {};
}
