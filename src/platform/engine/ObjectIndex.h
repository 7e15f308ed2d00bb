// Indexed lookups of objects and components: by tag, by name and by type.
// Each bucket keeps its entries in creation order (ids only grow), so "the
// first active one" is the oldest, and removal is a binary search plus a hole
// that is swept up once holes make up half the bucket.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sb {

template <typename T>
class SortedBucket {
public:
    struct Entry {
        std::uint64_t id;
        T* item;
    };

    void Insert(std::uint64_t id, T* item) {
        auto at = std::upper_bound(entries_.begin(), entries_.end(), id,
                                   [](std::uint64_t key, const Entry& e) { return key < e.id; });
        entries_.insert(at, Entry{id, item});
    }
    void Remove(std::uint64_t id) {
        auto at = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, std::uint64_t key) { return e.id < key; });
        if (at == entries_.end() || at->id != id || !at->item) return;
        at->item = nullptr;
        if (++holes_ * 2 > entries_.size()) Sweep();
    }
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (const Entry& e : entries_)
            if (e.item) fn(e.item);
    }
    template <typename Pred>
    T* FindFirst(Pred&& pred) const {
        for (const Entry& e : entries_)
            if (e.item && pred(e.item)) return e.item;
        return nullptr;
    }
    bool Empty() const { return entries_.size() == holes_; }

private:
    void Sweep() {
        std::erase_if(entries_, [](const Entry& e) { return e.item == nullptr; });
        holes_ = 0;
    }
    std::vector<Entry> entries_;
    size_t holes_ = 0;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Buckets keyed by a string (tag or name), looked up without building a string.
template <typename T>
class KeyedIndex {
public:
    void Insert(const std::string& key, std::uint64_t id, T* item) { buckets_[key].Insert(id, item); }
    void Remove(const std::string& key, std::uint64_t id) {
        auto it = buckets_.find(key);
        if (it != buckets_.end()) it->second.Remove(id);
    }
    const SortedBucket<T>* Find(std::string_view key) const {
        auto it = buckets_.find(key);
        return it == buckets_.end() ? nullptr : &it->second;
    }
    void Clear() { buckets_.clear(); }

private:
    std::unordered_map<std::string, SortedBucket<T>, StringHash, std::equal_to<>> buckets_;
};

}  // namespace sb
