#include "engine/core/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

struct Store {
    fs::path dir;
    Json values = Json::object();
    long writes = 0;
    bool open = false;
};

Store& S() {
    static Store store;
    return store;
}

fs::path FilePath() { return S().dir / "prefs.json"; }
fs::path BackupPath() { return S().dir / "prefs.json.bak"; }

std::optional<Json> ReadObject(const fs::path& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "cannot be opened";
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    Json parsed = Json::parse(buffer.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problem = "is not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void SyncPath(const fs::path& path, int flags) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void WriteFile() {
    Store& s = S();
    if (!s.open) return;
    // Bytes that are not UTF-8 are written as U+FFFD: a strict dump would throw on them, and
    // then on every later write too, since the bad value stays in the store.
    const std::string text = s.values.dump(-1, ' ', false, Json::error_handler_t::replace);
    const fs::path tmp = s.dir / "prefs.json.tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("prefs: cannot write " + tmp.string() + ": " + std::strerror(errno));
        return;
    }
    const bool ok = WriteAll(fd, text);
    ::close(fd);
    if (!ok) {
        Log::Error("prefs: write of " + tmp.string() + " failed: " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return;
    }
    // The current file becomes the backup through a hard link, so prefs.json itself is never missing.
    const fs::path file = FilePath();
    const fs::path bakTmp = s.dir / "prefs.json.bak.tmp";
    ::unlink(bakTmp.c_str());
    if (::link(file.c_str(), bakTmp.c_str()) == 0) ::rename(bakTmp.c_str(), BackupPath().c_str());
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        Log::Error("prefs: cannot replace " + file.string() + ": " + std::strerror(errno));
        return;
    }
    ++s.writes;
}

}  // namespace

void Prefs::Open(const fs::path& dataDir) {
    Store& s = S();
    s = Store{};
    s.dir = dataDir;
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) Log::Error("prefs: cannot create " + dataDir.string() + ": " + ec.message());
    s.open = true;
    const fs::path file = FilePath();
    if (!fs::exists(file)) {
        std::string ignored;
        if (fs::exists(BackupPath()))
            if (auto bak = ReadObject(BackupPath(), ignored)) s.values = *bak;
        return;
    }
    std::string problem;
    if (auto parsed = ReadObject(file, problem)) {
        s.values = *parsed;
        return;
    }
    const fs::path damaged = s.dir / "prefs.json.damaged";
    fs::rename(file, damaged, ec);
    std::string bakProblem;
    if (auto bak = ReadObject(BackupPath(), bakProblem)) {
        s.values = *bak;
        Log::Warning("prefs: " + file.string() + " " + problem + "; restored the backup, the damaged file is kept as " +
                     damaged.string());
    } else {
        Log::Warning("prefs: " + file.string() + " " + problem + " and there is no usable backup; starting empty, the damaged file is kept as " +
                     damaged.string());
    }
}

void Prefs::Close() { S() = Store{}; }
bool Prefs::IsOpen() { return S().open; }
fs::path Prefs::DataDir() { return S().dir; }

bool Prefs::HasKey(std::string_view key) { return S().values.contains(std::string(key)); }

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    auto it = S().values.find(std::string(key));
    if (it == S().values.end() || !it->is_string()) return std::string(fallback);
    return it->get<std::string>();
}

int Prefs::GetInt(std::string_view key, int fallback) {
    auto it = S().values.find(std::string(key));
    if (it == S().values.end() || !it->is_number_integer()) return fallback;
    return it->get<int>();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    S().values[std::string(key)] = std::string(value);
    WriteFile();
}

void Prefs::SetInt(std::string_view key, int value) {
    S().values[std::string(key)] = value;
    WriteFile();
}

void Prefs::DeleteKey(std::string_view key) {
    if (S().values.erase(std::string(key)) > 0) WriteFile();
}

void Prefs::Save() {
    if (!S().open) return;
    SyncPath(FilePath(), O_RDONLY | O_CLOEXEC);
    SyncPath(S().dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

long Prefs::WriteCount() { return S().writes; }

}  // namespace engine
