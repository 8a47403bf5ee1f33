#pragma once
// Whose files the program may write. A folder or a link that another user
// controls can send a save anywhere that user likes: root running with a
// user's configuration folder (sudo -E, su -m) would write through the
// user's link into a file of root's.

#include <string>

// Why the process must not write (nor read as its own) the file at path;
// empty when it may. Refused: a path whose last component is a symbolic link
// (a link to a link included) unless every link and the file it leads to
// belong to the effective user, or all to root; a file whose folder belongs
// to another user. Nothing at the path is no reason; a missing folder
// neither (it is made ours when created).
std::string OwnershipRefusal(const std::string& path);
