#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/core/RunState.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Far above anything the game keeps (a few hundred bytes of flat values), low enough that
// no file can take the memory or the stack of the program.
constexpr std::size_t MaxFileBytes = 16u << 20;
constexpr std::size_t MaxDepth = 64;
// Set-aside names tried before giving up (prefs.json.damaged, .damaged.1, ...).
constexpr int MaxSetAsideNames = 1000;
constexpr int MaxTemporaryAttempts = 100;

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using Members = Json::object_t::Container;

struct Store {
    fs::path dir;
    Json values = Json::object();  // members in stored order
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index;  // name -> position in values
    long writes = 0;
    bool open = false;
    bool writable = false;           // the folder is ours and prefs.json may be replaced
    bool heldElsewhere = false;      // another program holds the folder's lock
    bool stopReported = false;       // the reason this run does not save was logged
    bool savingFailed = false;       // ...and it is a fault, not another program owning the folder
    bool writeFailed = false;        // a write failed since Open
    bool failureReported = false;    // the present run of failing writes was logged
    bool backupReported = false;     // a backup that cannot be refreshed was logged
    int lockFd = -1;
    unsigned long temporaryCounter = 0;
    int batchDepth = 0;           // open WriteBatch scopes
    bool batchWrite = false;      // a write was held back by the open batch
    bool batchSync = false;       // ...and a flush to disk

    Store() = default;
    Store(Store&&) = default;
    Store& operator=(Store&&) = default;
    // A run that ends with its store still open gives up its data folder with it.
    ~Store() {
        if (lockFd >= 0) ::close(lockFd);
    }
};

// The store of the current run: opened by the run, closed when it ends at the latest.
Store& S() { return RunLocal<Store>(); }

fs::path FilePath() { return S().dir / "prefs.json"; }
fs::path BackupPath() { return S().dir / "prefs.json.bak"; }
std::string Quoted(const fs::path& path) { return "'" + Printable(path.string()) + "'"; }

Members& MemberList() { return static_cast<Members&>(S().values.get_ref<Json::object_t&>()); }

void Reindex() {
    Store& s = S();
    s.index.clear();
    const Members& members = MemberList();
    s.index.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) s.index.emplace(members[i].first, i);
}

Json* Find(std::string_view key) {
    auto it = S().index.find(key);
    return it == S().index.end() ? nullptr : &MemberList()[it->second].second;
}

void Put(std::string_view key, Json value) {
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    Members& members = MemberList();
    members.emplace_back(std::string(key), std::move(value));
    S().index.emplace(std::string(key), members.size() - 1);
}

// From here on this run reads but never writes; the first reason is the one the player sees.
void StopSaving(const std::string& reason, bool fault = true) {
    Store& s = S();
    s.writable = false;
    s.savingFailed = s.savingFailed || fault;
    if (s.stopReported) return;
    s.stopReported = true;
    Log::Warning("prefs: " + reason + "; this run will not save its progress");
}

void WriteFailure(const std::string& what) {
    Store& s = S();
    s.writeFailed = true;
    if (s.failureReported) return;
    s.failureReported = true;
    Log::Error("prefs: " + what + "; progress is not being saved");
}

void BackupFailure(const std::string& reason) {
    Store& s = S();
    if (s.backupReported) return;
    s.backupReported = true;
    Log::Warning("prefs: cannot refresh the backup " + Quoted(BackupPath()) + ": " + reason +
                 "; saving goes on without it");
}

// Creates the folder and takes its lock; false (logged) when this run cannot own it.
bool ClaimFolder() {
    Store& s = S();
    std::error_code ec;
    fs::create_directories(s.dir, ec);
    if (ec) {
        StopSaving("cannot use the data folder " + Quoted(s.dir) + ": " + ec.message());
        return false;
    }
    const fs::path lock = s.dir / "prefs.lock";
    std::string problem;
    bool replacedLink = false;
    // Never through a link: the lock would be created or taken on a file outside the folder.
    const int fd = OpenOwnFile(lock, true, problem, replacedLink);
    if (replacedLink && fd >= 0) Log::Warning("prefs: " + Quoted(lock) + " was a link; it is replaced by a file of the data folder");
    if (fd < 0) {
        StopSaving("cannot use the data folder " + Quoted(s.dir) + ": " + problem);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        s.heldElsewhere = error == EWOULDBLOCK;
        StopSaving(error == EWOULDBLOCK ? "another program is using the data folder " + Quoted(s.dir)
                                        : "cannot lock " + Quoted(lock) + ": " + std::strerror(error),
                   error != EWOULDBLOCK);
        return false;
    }
    s.lockFd = fd;
    return true;
}

// A temporary file another process began for a whole-file replacement: "<file>.tmp.<pid>.<n>"
// with a pid that is not ours (this run's own writers may be at work beside the start-up).
bool IsOtherRunsTemporary(const std::string& name) {
    const std::size_t at = name.rfind(".tmp.");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 5);
    const std::size_t dot = rest.find('.');
    auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dot == std::string::npos || !digits(rest.substr(0, dot)) || !digits(rest.substr(dot + 1))) return false;
    return rest.substr(0, dot) != std::to_string(::getpid());
}

// Temporary files of runs that were killed mid-write (the store's own and those of any other
// file of the folder replaced in one step); the lock says no live writer owns them.
void RemoveStaleTemporaries() {
    std::error_code ec;
    fs::directory_iterator it(S().dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("prefs.json.tmp.", 0) == 0 || name.rfind("prefs.json.bak.tmp.", 0) == 0 ||
            name == "prefs.json.tmp" || name == "prefs.json.bak.tmp" || IsOtherRunsTemporary(name))
            ::unlink(it->path().c_str());
    }
}

enum class Outcome { Ok, Missing, Damaged, Unopenable };

struct StoreFile {
    Outcome outcome = Outcome::Missing;
    Json values;
    std::string problem;  // without the file name
};

StoreFile ReadStoreFile(const fs::path& path) {
    StoreFile result;
    FileText file = ReadRegularFile(path, MaxFileBytes);
    result.problem = file.problem;
    switch (file.status) {
        case ReadStatus::Ok: break;
        case ReadStatus::Missing: result.outcome = Outcome::Missing; return result;
        case ReadStatus::NotRegular:
        case ReadStatus::TooLarge: result.outcome = Outcome::Damaged; return result;
        case ReadStatus::Denied:
        case ReadStatus::Failed: result.outcome = Outcome::Unopenable; return result;
    }
    std::string problem;
    std::optional<Json> parsed = ReadJson(file.text, MaxDepth, problem);
    if (!parsed || !parsed->is_object()) {
        result.outcome = Outcome::Damaged;
        result.problem = parsed ? "is not a JSON object" : problem;
        return result;
    }
    result.outcome = Outcome::Ok;
    result.values = std::move(*parsed);
    return result;
}

// Moves `path` to the first free name of path.damaged, path.damaged.1, ...; the new name, or
// empty with the reason in `why`. An earlier damaged file is never replaced.
fs::path SetAside(const fs::path& path, std::string& why) {
    for (int n = 0; n < MaxSetAsideNames; ++n) {
        fs::path target = path;
        target += n == 0 ? std::string(".damaged") : ".damaged." + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without renames that refuse to replace: the folder's lock keeps
            // other writers out between the check and the rename.
            struct stat info {};
            if (::lstat(target.c_str(), &info) == 0) continue;
            if (errno == ENOENT && ::rename(path.c_str(), target.c_str()) == 0) return target;
        }
        why = std::strerror(errno);
        return {};
    }
    why = "every name up to .damaged." + std::to_string(MaxSetAsideNames - 1) + " is taken";
    return {};
}

void Adopt(StoreFile& file) {
    S().values = std::move(file.values);
    Reindex();
}

// A damaged file is set aside when this run owns the folder; the clause the log line ends with.
std::string SetAsideClause(const fs::path& path, const std::string& problem) {
    if (!S().writable) return "";
    std::string why;
    const fs::path kept = SetAside(path, why);
    if (kept.empty()) {
        StopSaving(Quoted(path) + " " + problem + " and cannot be set aside (" + why + ")");
        return "";
    }
    return ", the damaged file is kept as " + Quoted(kept);
}

void LoadFiles() {
    const fs::path file = FilePath();
    const fs::path backup = BackupPath();
    StoreFile current = ReadStoreFile(file);
    if (current.outcome == Outcome::Ok) {
        Adopt(current);
        return;
    }
    if (current.outcome == Outcome::Unopenable)
        StopSaving(Quoted(file) + " " + current.problem + "; it is left as it is");

    StoreFile previous = ReadStoreFile(backup);
    if (previous.outcome == Outcome::Unopenable)
        StopSaving(Quoted(backup) + " " + previous.problem + "; it is left as it is");
    std::string backupNote;
    if (previous.outcome == Outcome::Damaged) {
        // Set aside too, or the next write but one would rotate it away for good.
        backupNote = "; the backup " + previous.problem + SetAsideClause(backup, previous.problem);
    }
    const bool restored = previous.outcome == Outcome::Ok;
    if (restored) Adopt(previous);

    // A run that does not save has said so in its one line; what it found is left for the
    // run that owns the folder.
    const std::string kept = current.outcome == Outcome::Damaged ? SetAsideClause(file, current.problem) : "";
    if (!S().writable) return;
    if (current.outcome == Outcome::Damaged) {
        Log::Warning("prefs: " + Quoted(file) + " " + current.problem +
                     (restored ? "; restored the backup" : "; there is no usable backup, starting empty") + kept +
                     backupNote);
    } else if (current.outcome == Outcome::Missing && previous.outcome == Outcome::Damaged) {
        Log::Warning("prefs: " + Quoted(file) + " is missing" + backupNote + "; starting empty");
    }
}

// Opens a new file `base`.<pid>.<n> in the data folder that no other writer can be using.
int CreateTemporary(const std::string& base, fs::path& path, int& error) {
    Store& s = S();
    for (int attempt = 0; attempt < MaxTemporaryAttempts; ++attempt) {
        path = s.dir / (base + "." + std::to_string(::getpid()) + "." + std::to_string(s.temporaryCounter++));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0 || errno != EEXIST) {
            error = errno;
            return fd;
        }
    }
    error = EEXIST;
    return -1;
}

// The current file becomes the backup through a hard link, so prefs.json itself is never missing.
void RefreshBackup() {
    Store& s = S();
    const fs::path file = FilePath();
    fs::path linked;
    for (int attempt = 0;; ++attempt) {
        linked = s.dir / ("prefs.json.bak.tmp." + std::to_string(::getpid()) + "." + std::to_string(s.temporaryCounter++));
        if (::link(file.c_str(), linked.c_str()) == 0) break;
        if (errno == ENOENT) return;  // no current file yet: the backup stays as it is
        if (errno != EEXIST || attempt + 1 >= MaxTemporaryAttempts) {
            BackupFailure(std::strerror(errno));
            return;
        }
    }
    if (::rename(linked.c_str(), BackupPath().c_str()) != 0) {
        const int error = errno;
        ::unlink(linked.c_str());
        BackupFailure(error == EISDIR ? "it is a folder" : std::strerror(error));
    }
}

void WriteFile() {
    Store& s = S();
    if (!s.open || !s.writable) return;
    if (s.batchDepth > 0) {
        s.batchWrite = true;
        return;
    }
    // Bytes that are not UTF-8 are written as U+FFFD: a strict dump would throw on them, and
    // then on every later write too, since the bad value stays in the store.
    const std::string text = s.values.dump(-1, ' ', false, Json::error_handler_t::replace);
    fs::path tmp;
    int error = 0;
    const int fd = CreateTemporary("prefs.json.tmp", tmp, error);
    if (fd < 0) {
        WriteFailure("cannot write " + Quoted(tmp) + ": " + std::strerror(error));
        return;
    }
    const bool written = WriteAll(fd, text);
    error = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (written) error = errno;
        ::unlink(tmp.c_str());
        WriteFailure("cannot write " + Quoted(tmp) + ": " + std::strerror(error));
        return;
    }
    RefreshBackup();
    const fs::path file = FilePath();
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        error = errno;
        ::unlink(tmp.c_str());
        WriteFailure("cannot replace " + Quoted(file) + ": " + std::strerror(error));
        return;
    }
    ++s.writes;
    s.failureReported = false;
}

void SyncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Prefs::Open(const fs::path& dataDir) {
    Close();
    Store& s = S();
    s.dir = dataDir;
    s.open = true;
    s.writable = ClaimFolder();
    if (s.writable) RemoveStaleTemporaries();
    LoadFiles();
}

void Prefs::Close() {
    Store& s = S();
    if (s.lockFd >= 0) ::close(s.lockFd);
    s.lockFd = -1;
    s = Store{};
}

bool Prefs::IsOpen() { return S().open; }
bool Prefs::CanSave() { return S().open && S().writable; }
bool Prefs::HeldElsewhere() { return S().open && S().heldElsewhere; }
bool Prefs::WriteFailed() { return S().writeFailed; }
bool Prefs::SavingFailed() { return S().open && S().savingFailed; }
fs::path Prefs::DataDir() { return S().dir; }

bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

bool Prefs::HasString(std::string_view key) {
    const Json* value = Find(key);
    return value && value->is_string();
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_string()) return std::string(fallback);
    return value->get<std::string>();
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    if (value->is_number_unsigned()) {
        const auto n = value->get<std::uint64_t>();
        return n <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(n) : fallback;
    }
    const auto n = value->get<std::int64_t>();
    return n >= INT_MIN && n <= INT_MAX ? static_cast<int>(n) : fallback;
}

std::string Prefs::GetJson(std::string_view key) {
    const Json* value = Find(key);
    return value ? value->dump(-1, ' ', false, Json::error_handler_t::replace) : std::string();
}

std::string Prefs::DocumentJson() { return S().values.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    WriteFile();
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
    WriteFile();
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = S().index.find(key);
    if (it == S().index.end()) return;
    auto& members = S().values.get_ref<Json::object_t&>();
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    WriteFile();
}

void Prefs::Save() {
    if (!CanSave()) return;
    if (S().batchDepth > 0) {
        S().batchSync = true;
        return;
    }
    SyncPath(FilePath(), O_RDONLY | O_CLOEXEC);
    SyncPath(S().dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

long Prefs::WriteCount() { return S().writes; }

Prefs::WriteBatch::WriteBatch() { ++S().batchDepth; }

Prefs::WriteBatch::~WriteBatch() {
    Store& s = S();
    if (s.batchDepth == 0 || --s.batchDepth > 0) return;
    const bool write = std::exchange(s.batchWrite, false);
    const bool sync = std::exchange(s.batchSync, false);
    if (write) WriteFile();
    if (sync) Save();
}

}  // namespace engine
