#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/async/future.h"
#include "engine/core/lifetime/statics.h"
#include "engine/core/system/files.h"
#include "engine/scene/routine.h"

namespace atlas {

/// Where a copy ended up; none if it failed, and the log then says why.
using Installed = engine::Future<std::optional<engine::Path>>;

class AlreadyDowning : public std::runtime_error {
public:
    AlreadyDowning() : std::runtime_error("Downloading is in progress") {}
};

/// Copies something of a book from the package to the cache, and moves it into the data folder
/// once it is whole. A copy runs on workers and to its end, whatever becomes of whoever asked.
///
/// `url` is the book's folder relative to all three, `file` a name or stem within it. Always held
/// by a shared_ptr.
class DownTemplate : public std::enable_shared_from_this<DownTemplate> {
public:
    virtual ~DownTemplate() = default;

    /// Done at once if the copy is in place. Fails with AlreadyDowning while any copier is busy
    /// with the same url and file.
    Installed DownFiles(const std::string& url, const std::string& file) const;
    static std::optional<Installed> UnderWay(const std::string& url, const std::string& file);

protected:
    virtual engine::Path Dest(const std::string& url, const std::string& file) const = 0;
    virtual engine::Path Temp(const std::string& url, const std::string& file) const = 0;
    /// Fills `temp`; false if that failed.
    virtual engine::Task<bool> DownPure(std::string url, engine::Path temp,
                                        std::string file) const = 0;
    /// These two suit a single file. The second runs on a worker.
    virtual bool DestExist(const engine::Path& dest) const;
    virtual bool MoveTempToDest(const engine::Path& temp, const engine::Path& dest) const;

    /// True only once every byte is on the disk.
    static engine::Future<bool> DownFile(const engine::Path& file_url,
                                         const engine::Path& file_dest_path);

private:
    static engine::Task<std::optional<engine::Path>> Copy(std::shared_ptr<const DownTemplate> self,
                                                          std::string url, std::string file);

    static inline engine::Static<std::map<std::string, Installed>> down_loading_books;
};

/// A book's text, key index and two XML files, as one folder.
class DownTxtCollection final : public DownTemplate {
    engine::Path Dest(const std::string& url, const std::string& file) const override;
    engine::Path Temp(const std::string& url, const std::string& file) const override;
    engine::Task<bool> DownPure(std::string url, engine::Path temp,
                                std::string file) const override;
    bool DestExist(const engine::Path& dest) const override;
    bool MoveTempToDest(const engine::Path& temp, const engine::Path& dest) const override;
};

/// A book's cover.
class DownFace final : public DownTemplate {
    engine::Path Dest(const std::string& url, const std::string& file) const override;
    engine::Path Temp(const std::string& url, const std::string& file) const override;
    engine::Task<bool> DownPure(std::string url, engine::Path temp,
                                std::string file) const override;
};

/// One page script.
class DownScripter final : public DownTemplate {
    engine::Path Dest(const std::string& url, const std::string& file) const override;
    engine::Path Temp(const std::string& url, const std::string& file) const override;
    engine::Task<bool> DownPure(std::string url, engine::Path temp,
                                std::string file) const override;
};

}  // namespace atlas
