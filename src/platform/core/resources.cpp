/*
 * Turns extensionless paths into cached, shared assets. A synchronous load checks the path, looks
 * in the cache, then searches the roots, reads and decodes on the calling thread. An asynchronous
 * load makes the same checks but queues a job for up to two worker threads, whose result comes
 * back through the main-thread queue. The caches have no lock and belong to the main thread, while
 * the loader table and the job queue have a mutex each. Workers use the shared state directly, so
 * they must be joined before it is destroyed.
 */
#include "platform/core/resources.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/main_queue.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// Instantiating a template walks it recursively; this keeps hostile files from
// exhausting the stack later.
constexpr int kMaxTemplateDepth = 128;

std::string Printable(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '\0') out += "\\0";
    else out += c;
  }
  return out;
}

void LogLoadError(std::string_view path, std::string_view reason) {
  std::string line = "LoadError：";
  line += Printable(path);
  line += " (";
  line += reason;
  line += ')';
  Log::Error(line);
}

std::string LastSegment(std::string_view path) {
  auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Empty when the path is safe to join to a root.
std::string_view UnsafeReason(std::string_view path) {
  if (path.empty()) return "empty path";
  // Joining an absolute path with operator/ would discard the root, so such paths are refused
  // before ResolveIn sees them.
  if (path.front() == '/') return "absolute path";
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
    return "absolute path";
  if (path.find('\0') != std::string_view::npos) return "NUL byte in path";
  if (path.find('\\') != std::string_view::npos) return "backslash in path";
  size_t start = 0;
  while (true) {
    // A trailing slash leaves start equal to the size, where substr is still valid and empty: "a/"
    // yields "a", then an empty segment, and is refused like "a//b".
    size_t end = path.find('/', start);
    std::string_view seg = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (seg.empty()) return "empty segment in path";
    if (seg == "." || seg == "..") return "'.' or '..' segment in path";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return {};
}

bool IsRegularFile(const fs::path& p) {
  // The error_code overload makes a missing or unreachable file a plain false instead of an
  // exception.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

fs::path ResolveIn(const std::vector<fs::path>& roots, std::string_view path,
                   const std::vector<std::string>& extensions) {
  std::string rel(path);
  // Root order beats name order: for "x", a file "x.txt" in the first root wins over an exact "x"
  // in the second. Extensions are appended, not replaced, so "a.b" is tried as "a.b.txt".
  for (const auto& root : roots) {
    fs::path exact = root / rel;
    if (IsRegularFile(exact)) return exact;
    for (const auto& ext : extensions) {
      if (ext.empty()) continue;  // same as the exact name
      fs::path candidate = root / (rel + ext);
      if (IsRegularFile(candidate)) return candidate;
    }
  }
  return {};
}

bool ReadFile(const fs::path& file, std::vector<uint8_t>& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return false;
  }
  out.clear();
  char buf[16384];
  while (in) {
    in.read(buf, sizeof buf);
    // The final short read sets failbit yet still delivers bytes, so they are appended before the
    // loop tests the stream again: 20000 bytes arrive as 16384 and then 3616. An empty file gives
    // empty bytes and counts as success.
    out.insert(out.end(), buf, buf + in.gcount());
  }
  // Reaching the end sets eofbit and failbit but not badbit, so a normal end of file does not
  // count as an error.
  if (in.bad()) {
    error = "cannot read " + file.string();
    return false;
  }
  return true;
}

// Keeps what the decoder already set, so sub-assets of one file can carry their own names.
void FillIdentity(Asset& asset, const std::string& path) {
  if (asset.path.empty()) asset.path = path;
  if (asset.name.empty()) asset.name = LastSegment(path);
}

struct Decoded {
  std::shared_ptr<Asset> one;
  std::vector<std::shared_ptr<Asset>> all;
  std::string error;  // empty on success
};

// Runs on the main thread for Load and on a worker for LoadAsync; touches nothing shared.
Decoded ReadAndDecode(const std::vector<fs::path>& roots, const AssetLoader& loader, const std::string& path,
                      bool all) {
  Decoded r;
  try {
    fs::path file = ResolveIn(roots, path, loader.extensions);
    if (file.empty()) {
      r.error = "not found in any resource root";
      return r;
    }
    std::vector<uint8_t> bytes;
    if (!ReadFile(file, bytes, r.error)) return r;
    if (all) {
      // LoadAll asks for this branch only after checking that decodeAll is set; an empty function
      // would throw bad_function_call into the handler below.
      auto assets = loader.decodeAll(path, file, std::move(bytes));
      for (auto& a : assets) {
        if (!a) continue;
        FillIdentity(*a, path);
        r.all.push_back(std::move(a));
      }
      if (r.all.empty()) r.error = "no assets in " + file.string();
    } else {
      if (!loader.decode) {
        r.error = "the loader cannot decode a single asset";
        return r;
      }
      r.one = loader.decode(path, file, std::move(bytes));
      if (r.one) FillIdentity(*r.one, path);
      else r.error = "could not decode " + file.string();
    }
  } catch (const std::exception& e) {
    // Drops whatever was decoded before the throw, so a failure does not carry half a result.
    r = Decoded{};
    r.error = e.what();
  } catch (...) {
    r = Decoded{};
    r.error = "decoder threw";
  }
  return r;
}

// The view borrows the vector's memory, so it must not outlive or span a change to bytes.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

struct TooDeep : std::runtime_error {
  TooDeep() : std::runtime_error("nesting deeper than " + std::to_string(kMaxTemplateDepth) + " levels") {}
};

}  // namespace

std::shared_ptr<ObjectTemplate> ParseObjectTemplate(std::string_view path, std::string_view text,
                                                    std::string* error) {
  using Json = nlohmann::ordered_json;
  std::string message;
  try {
    // The parser reports the outermost container at depth 0, so 128 nested levels (depths 0 to
    // 127) pass and opening the 129th throws. The exception leaves parse and becomes the message
    // below.
    Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t event, Json&) {
      if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
          depth >= kMaxTemplateDepth)
        throw TooDeep();
      return true;
    };
    Json root = Json::parse(text.begin(), text.end(), limitDepth);
    if (root.is_object()) {
      auto t = std::make_shared<ObjectTemplate>();
      t->path = std::string(path);
      t->name = LastSegment(path);
      t->root = std::move(root);
      return t;
    }
    message = std::string("a template is a JSON object, not ") + root.type_name();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unreadable template";
  }
  if (error) *error = std::move(message);
  else LogLoadError(path, message);
  return nullptr;
}

namespace {

// The type is part of the key, so one path can be cached as a TextAsset and as an ObjectTemplate
// at once.
struct Key {
  // type_index has no default constructor; this placeholder lets WorkerLoop declare an empty Job
  // before filling it.
  std::type_index type = typeid(void);
  std::string path;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    return k.type.hash_code() ^ (std::hash<std::string>{}(k.path) * 0x9E3779B97F4A7C15ull);
  }
};

struct Job {
  Key key;
  // Shared ownership keeps the loader alive while a worker uses it, even if RegisterLoader
  // replaces the table entry meanwhile.
  std::shared_ptr<const AssetLoader> loader;
  std::vector<fs::path> roots;  // a copy: the main thread may change the roots meanwhile
  std::shared_ptr<AsyncLoad> handle;
  std::function<void(std::shared_ptr<Asset>)> done;
};

}  // namespace

struct Resources::Impl {
  std::mutex loaderMutex;
  std::unordered_map<std::type_index, std::shared_ptr<const AssetLoader>> loaders;

  // Main thread only.
  std::unordered_map<Key, std::shared_ptr<Asset>, KeyHash> cache;
  // Kept apart from single assets: with a decodeAll loader, Load and LoadAll of one path each
  // decode the file for themselves.
  std::unordered_map<Key, std::vector<std::shared_ptr<Asset>>, KeyHash> cacheAll;

  // Guards the job queue, the busy count, the generation, the shutdown flag and the worker list.
  std::mutex poolMutex;
  std::condition_variable wake;  // workers wait for jobs
  std::condition_variable idle;  // WaitIdle waits for the last read
  std::deque<Job> jobs;
  // Jobs taken off the queue but not yet finished. It rises under the same lock as the pop, so an
  // empty queue with busy at 0 means that no read is in flight.
  size_t busy = 0;
  // WaitIdle retires the running workers by bumping the generation; new ones start on demand.
  uint64_t generation = 0;
  bool shutdown = false;
  std::vector<std::thread> workers;

  std::shared_ptr<const AssetLoader> FindLoader(std::type_index type) {
    std::lock_guard lock(loaderMutex);
    auto it = loaders.find(type);
    return it == loaders.end() ? nullptr : it->second;
  }

  // Called from the closure that PostResult queues for the main thread, which is why it may touch
  // the cache without a lock.
  void Complete(const std::shared_ptr<AsyncLoad>& handle, const Key& key, std::shared_ptr<Asset> asset,
                const std::string& error, const std::function<void(std::shared_ptr<Asset>)>& done) {
    if (!error.empty()) {
      LogLoadError(key.path, error);
      asset = nullptr;
    } else if (asset) {
      // Another load may have cached this meanwhile; everyone shares that one.
      asset = cache.try_emplace(key, std::move(asset)).first->second;
    }
    // The handle is finished first, so the callback already sees isDone() true and the final
    // asset.
    MarkDone(*handle, asset);
    if (done) done(asset);
  }

  // Hands the result to the main thread; callbacks never run inside LoadAsync.
  void PostResult(Job job, std::shared_ptr<Asset> asset, std::string error) {
    MainThreadQueue::Instance().Post(
        [this, job = std::move(job), asset = std::move(asset), error = std::move(error)]() {
          Complete(job.handle, job.key, asset, error, job.done);
        });
  }

  void Run(Job job) {
    Decoded r = ReadAndDecode(job.roots, *job.loader, job.key.path, false);
    PostResult(std::move(job), std::move(r.one), std::move(r.error));
  }

  void WorkerLoop(uint64_t myGeneration) {
    while (true) {
      Job job;
      {
        std::unique_lock lock(poolMutex);
        // A worker compares against the generation it was started with, so a bump retires it while
        // workers started later keep running.
        wake.wait(lock, [&] { return shutdown || generation != myGeneration || !jobs.empty(); });
        if (shutdown || generation != myGeneration) return;
        job = std::move(jobs.front());
        jobs.pop_front();
        ++busy;
      }
      try {
        Run(std::move(job));
      } catch (...) {
        // Only allocation failures can get here; the load is lost but the worker lives.
      }
      {
        std::lock_guard lock(poolMutex);
        // Outside the try block, so a job that threw is still counted as finished; otherwise
        // WaitIdle would block forever.
        --busy;
        if (jobs.empty() && busy == 0) idle.notify_all();
      }
    }
  }

  // Returns false when no thread could be started.
  bool Enqueue(Job& job) {
    std::lock_guard lock(poolMutex);
    if (workers.empty()) {
      // hardware_concurrency may return 0 when the count is unknown, which gives one worker.
      unsigned count = std::thread::hardware_concurrency() >= 2 ? 2 : 1;
      uint64_t gen = generation;
      try {
        for (unsigned i = 0; i < count; ++i) workers.emplace_back([this, gen] { WorkerLoop(gen); });
      } catch (const std::system_error&) {
        // One started thread is enough to drain the queue, so a failure on the second is ignored.
        if (workers.empty()) return false;
      }
    }
    // The job is moved from only once a worker exists; after a false return the caller still owns
    // it intact and can run it itself.
    jobs.push_back(std::move(job));
    wake.notify_one();
    return true;
  }

  void StopWorkers(bool forever) {
    std::vector<std::thread> leaving;
    {
      std::unique_lock lock(poolMutex);
      if (forever) {
        shutdown = true;
        // Queued jobs are dropped at exit: their handles stay unfinished and their callbacks do
        // not run.
        jobs.clear();
      } else {
        // Waiting comes before the bump, because a retired worker leaves without looking at the
        // queue and would strand the jobs in it.
        idle.wait(lock, [&] { return jobs.empty() && busy == 0; });
        ++generation;
      }
      leaving.swap(workers);
    }
    wake.notify_all();
    // Joined after the lock is released, since a worker needs poolMutex to finish its job and to
    // see that it must leave.
    for (auto& t : leaving) t.join();
  }
};

Resources& Resources::Instance() {
  static Resources instance;
  return instance;
}

Resources::Resources() : impl_(std::make_unique<Impl>()), roots_(DefaultRoots()) {
  // Built before the store, so destroyed after it: a worker finishing during exit can still post.
  MainThreadQueue::Instance();

  AssetLoader text;
  text.extensions = {".txt", ".json", ".xml", ".bytes", ".csv", ".lang", ""};
  text.decode = [](const std::string&, const fs::path&, std::vector<uint8_t>&& bytes) -> std::shared_ptr<Asset> {
    auto t = std::make_shared<TextAsset>();
    t->text.assign(AsText(bytes));
    return t;
  };
  RegisterLoader<TextAsset>(std::move(text));

  AssetLoader tmpl;
  tmpl.extensions = {".prefab"};
  tmpl.decode = [](const std::string& path, const fs::path&,
                   std::vector<uint8_t>&& bytes) -> std::shared_ptr<Asset> {
    std::string error;
    auto t = ParseObjectTemplate(path, AsText(bytes), &error);
    // Thrown so the store logs the parser's message in its single LoadError line.
    if (!t) throw std::runtime_error(error);
    return t;
  };
  RegisterLoader<ObjectTemplate>(std::move(tmpl));
}

// Joins the workers while Impl is still alive; their loops hold a raw pointer to it.
Resources::~Resources() { impl_->StopWorkers(true); }

// The fields are plain, with neither lock nor atomic, so this has to run on the thread that reads
// the handle.
void Resources::MarkDone(AsyncLoad& load, std::shared_ptr<Asset> asset) {
  load.asset_ = std::move(asset);
  load.done_ = true;
}

std::vector<fs::path> Resources::DefaultRoots() {
  std::vector<fs::path> roots;
  if (const char* env = std::getenv("PC_RES_PATH"); env && *env) {
    std::string_view list(env);
    size_t start = 0;
    // Empty entries are skipped: ":/a::/b" gives "/a" and "/b". The last entry sets end to the
    // size, so start becomes size + 1 and the loop stops. A list of nothing but colons falls
    // through to the built-in roots.
    while (start <= list.size()) {
      size_t end = list.find(':', start);
      if (end == std::string_view::npos) end = list.size();
      if (end > start) roots.emplace_back(std::string(list.substr(start, end - start)));
      start = end + 1;
    }
    if (!roots.empty()) return roots;
  }
  roots.emplace_back(PC_RES_DIR);
  roots.emplace_back(PC_GEN_RES_DIR);
  return roots;
}

void Resources::SetRoots(std::vector<fs::path> roots) {
  roots_ = std::move(roots);
  ClearCache();
}

void Resources::RegisterLoader(std::type_index type, AssetLoader loader) {
  // Stored as const and replaced whole, so a load already under way keeps using the loader it
  // found. Assets cached through the old loader stay cached.
  auto shared = std::make_shared<const AssetLoader>(std::move(loader));
  std::lock_guard lock(impl_->loaderMutex);
  impl_->loaders.insert_or_assign(type, std::move(shared));
}

bool Resources::IsSafePath(std::string_view path) { return UnsafeReason(path).empty(); }

fs::path Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) const {
  if (!IsSafePath(path)) return {};
  try {
    return ResolveIn(roots_, path, extensions);
  } catch (const std::exception&) {
    // Failure here is silent, unlike in Load: the caller gets an empty path and nothing is logged.
    return {};
  }
}

std::shared_ptr<Asset> Resources::Load(std::type_index type, std::string_view path) {
  try {
    if (auto why = UnsafeReason(path); !why.empty()) {
      LogLoadError(path, why);
      return nullptr;
    }
    Key key{type, std::string(path)};
    // A hit returns the same shared object, so a change made through one pointer is seen by its
    // other holders.
    if (auto it = impl_->cache.find(key); it != impl_->cache.end()) return it->second;
    auto loader = impl_->FindLoader(type);
    if (!loader) {
      LogLoadError(path, std::string("no loader for type ") + type.name());
      return nullptr;
    }
    Decoded r = ReadAndDecode(roots_, *loader, key.path, false);
    if (!r.error.empty()) {
      LogLoadError(path, r.error);
      // Failures are not cached, so the next call searches the roots again and can find a file
      // added since.
      return nullptr;
    }
    impl_->cache.emplace(std::move(key), r.one);
    return r.one;
  } catch (const std::exception& e) {
    LogLoadError(path, e.what());
  } catch (...) {
    LogLoadError(path, "unexpected failure");
  }
  return nullptr;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::type_index type, std::string_view path) {
  try {
    if (auto why = UnsafeReason(path); !why.empty()) {
      LogLoadError(path, why);
      return {};
    }
    Key key{type, std::string(path)};
    if (auto it = impl_->cacheAll.find(key); it != impl_->cacheAll.end()) return it->second;
    auto loader = impl_->FindLoader(type);
    if (!loader) {
      LogLoadError(path, std::string("no loader for type ") + type.name());
      return {};
    }
    std::vector<std::shared_ptr<Asset>> out;
    if (loader->decodeAll) {
      Decoded r = ReadAndDecode(roots_, *loader, key.path, true);
      if (!r.error.empty()) {
        LogLoadError(path, r.error);
        return {};
      }
      out = std::move(r.all);
    } else {
      // Going through Load puts the asset in the single cache too, so both calls hand out the same
      // object.
      auto one = Load(type, path);  // logs its own failure
      if (!one) return {};
      out.push_back(std::move(one));
    }
    impl_->cacheAll.emplace(std::move(key), out);
    return out;
  } catch (const std::exception& e) {
    LogLoadError(path, e.what());
  } catch (...) {
    LogLoadError(path, "unexpected failure");
  }
  return {};
}

std::shared_ptr<AsyncLoad> Resources::LoadAsync(std::type_index type, std::string_view path,
                                                std::function<void(std::shared_ptr<Asset>)> done) {
  auto handle = std::make_shared<AsyncLoad>();
  try {
    // Built before the checks because refusals and cache hits also travel through the queue; the
    // caller thus holds the handle before done can run.
    Job job{Key{type, std::string(path)}, nullptr, {}, handle, std::move(done)};
    if (auto why = UnsafeReason(path); !why.empty()) {
      impl_->PostResult(std::move(job), nullptr, std::string(why));
      return handle;
    }
    // Only finished loads are found here. Two requests for one path made back to back both read
    // the file, and Complete then gives both the asset cached first.
    if (auto it = impl_->cache.find(job.key); it != impl_->cache.end()) {
      impl_->PostResult(std::move(job), it->second, {});
      return handle;
    }
    job.loader = impl_->FindLoader(type);
    if (!job.loader) {
      impl_->PostResult(std::move(job), nullptr, std::string("no loader for type ") + type.name());
      return handle;
    }
    job.roots = roots_;
    // Without a thread the read happens here; the result still arrives through the queue.
    if (!impl_->Enqueue(job)) impl_->Run(std::move(job));
  } catch (const std::exception& e) {
    LogLoadError(path, e.what());
  } catch (...) {
    LogLoadError(path, "unexpected failure");
  }
  return handle;
}

void Resources::ClearCache() {
  // Assets still held elsewhere live on through their shared pointers, but a later load of the
  // same path creates a new object.
  impl_->cache.clear();
  impl_->cacheAll.clear();
}

// Returns once the reads are finished and their results posted. The handles and callbacks are
// completed only when the main-thread queue runs those posts.
void Resources::WaitIdle() { impl_->StopWorkers(false); }

}  // namespace platform
