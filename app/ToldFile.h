#pragma once
// The record of the notices told, kept in the user's state folder
// ($XDG_STATE_HOME/qorva, default ~/.local/state/qorva, private to the user),
// never in the settings file. One record per settings file, so two gadgets
// on one file (or a restart within the minute) never tell an event twice:
// each claim takes an flock on the record's lock file, reads the record,
// and replaces it in one step (a temporary file renamed over it).

#include <string>

#include "app/NoticeSchedule.h"

// $XDG_STATE_HOME when it is absolute, else ~/.local/state; empty without a
// home.
std::string StateHome();

class ToldFile : public ToldRecord {
public:
    // The record for the settings file at settingsPath, in stateHome/qorva.
    ToldFile(const std::string& settingsPath, const std::string& stateHome);

    Claim ClaimNotice(const std::string& id, std::int64_t now) override;
    std::string Reason() const override { return reason_; }

    const std::string& Path() const { return path_; }
    const std::string& Folder() const { return folder_; }

    // Ids older than this before now are dropped from the record.
    static constexpr std::int64_t kKeepSeconds = 400LL * 86400;

private:
    std::string folder_;
    std::string path_;
    std::string lockPath_;
    std::string reason_;
};
