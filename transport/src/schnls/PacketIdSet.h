// A set of GVSP packet ids as the receive thread keeps them per block: one
// bit per id below a bound (a frame's packets, without allocating per
// packet), and a hash set for the rare ids above it that a damaged or
// hostile packet may carry. The bound follows the block's expected packet
// count, so that a stray id near 2^24 or 2^32 costs one hash entry rather
// than a bitmap up to it; and the ids above it are kept up to a fixed
// number, so that datagrams carrying a new id each hold no more memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_set>
#include <vector>

class PacketIdSet
{
public:
    // Ids below this are kept as bits unless set_dense_limit says otherwise
    // (at most 2 KiB).
    static constexpr uint32_t kDefaultDenseLimit = 1u << 14;
    // The largest bound set_dense_limit takes (at most 128 KiB).
    static constexpr uint32_t kMaxDenseLimit = 1u << 20;
    // Ids at or above the dense limit kept at most (some 8 KiB). The limit
    // covers a block's expected packets with a margin: ids above it come
    // from a camera that sends far more packets than its payload size says,
    // or from damaged or forged datagrams, each of which may carry a new id.
    static constexpr std::size_t kMaxSparseIds = 256;

    PacketIdSet() = default;
    PacketIdSet(std::initializer_list<uint32_t> ids)
    {
        for (uint32_t id : ids)
            insert(id);
    }

    // Ids below `limit` (at most kMaxDenseLimit) are kept as bits from now
    // on; the ids held move where they belong.
    void set_dense_limit(uint32_t limit)
    {
        limit = std::min(limit, kMaxDenseLimit);
        if (limit == m_dense_limit)
            return;
        std::vector<uint32_t> moved;
        if (limit < m_dense_limit) {
            for_each_dense([&](uint32_t id) {
                if (id >= limit)
                    moved.push_back(id);
            });
            for (uint32_t id : moved)
                m_words[id >> 6] &= ~(uint64_t{1} << (id & 63));
            const std::size_t words = (std::size_t{limit} + 63) / 64;
            if (m_words.size() > words) {
                m_words.resize(words);
                m_words.shrink_to_fit();
            }
            m_dense_limit = limit;
            m_size -= moved.size();
            for (uint32_t id : moved)
                insert(id);
        } else {
            for (uint32_t id : m_sparse)
                if (id < limit)
                    moved.push_back(id);
            for (uint32_t id : moved)
                m_sparse.erase(id);
            m_dense_limit = limit;
            for (uint32_t id : moved)
                set_bit(id);
        }
    }
    uint32_t dense_limit() const { return m_dense_limit; }

    // True when the id was added; false when it was in the set already, or
    // when it lies at or above the dense limit and the set holds
    // kMaxSparseIds such ids (it is then not kept).
    bool insert(uint32_t id)
    {
        if (id < m_dense_limit) {
            if (!set_bit(id))
                return false;
        } else if (m_sparse.size() >= kMaxSparseIds || !m_sparse.insert(id).second) {
            return false;
        }
        ++m_size;
        return true;
    }
    std::size_t count(uint32_t id) const
    {
        if (id < m_dense_limit) {
            const std::size_t word = id >> 6;
            return word < m_words.size() && (m_words[word] >> (id & 63) & 1) ? 1 : 0;
        }
        return m_sparse.count(id);
    }
    std::size_t erase(uint32_t id)
    {
        if (m_size == 0)
            return 0;
        if (id < m_dense_limit) {
            const std::size_t word = id >> 6;
            const uint64_t bit = uint64_t{1} << (id & 63);
            if (word >= m_words.size() || !(m_words[word] & bit))
                return 0;
            m_words[word] &= ~bit;
        } else if (m_sparse.erase(id) == 0) {
            return 0;
        }
        --m_size;
        return 1;
    }
    bool empty() const { return m_size == 0; }
    std::size_t size() const { return m_size; }
    void clear()
    {
        std::fill(m_words.begin(), m_words.end(), 0);
        m_sparse.clear();
        m_size = 0;
    }
    // Bytes of memory the set holds besides its own object (the hash set's
    // nodes estimated at two pointers and the id each).
    std::size_t memory_bytes() const
    {
        return m_words.capacity() * sizeof(uint64_t) + m_sparse.bucket_count() * sizeof(void*) +
               m_sparse.size() * (2 * sizeof(void*) + sizeof(uint32_t));
    }
    // The largest id of the set not above `top`; false when there is none.
    bool highest_up_to(uint32_t top, uint32_t& out) const
    {
        bool found = false;
        for (uint32_t id : m_sparse)
            if (id <= top && (!found || id > out))
                out = id, found = true;
        if (found)
            return true;
        if (m_words.empty())
            return false;
        std::size_t word = std::min<std::size_t>(top >> 6, m_words.size() - 1);
        uint64_t bits = m_words[word];
        if ((top >> 6) == word && (top & 63) != 63)
            bits &= (uint64_t{1} << ((top & 63) + 1)) - 1;
        for (;;) {
            if (bits) {
                out = static_cast<uint32_t>(word * 64 + 63 - __builtin_clzll(bits));
                return true;
            }
            if (word == 0)
                return false;
            bits = m_words[--word];
        }
    }
    // Every id in ascending order.
    template <typename Visit>
    void for_each(Visit visit) const
    {
        for_each_dense(visit);
        if (!m_sparse.empty()) {
            std::vector<uint32_t> high(m_sparse.begin(), m_sparse.end());
            std::sort(high.begin(), high.end());
            for (uint32_t id : high)
                visit(id);
        }
    }
    std::vector<uint32_t> sorted() const
    {
        std::vector<uint32_t> out;
        out.reserve(m_size);
        for_each([&out](uint32_t id) { out.push_back(id); });
        return out;
    }

private:
    // Sets the bit of an id below the dense limit; false when it was set.
    bool set_bit(uint32_t id)
    {
        const std::size_t word = id >> 6;
        if (word >= m_words.size()) {
            const std::size_t most = (std::size_t{m_dense_limit} + 63) / 64;
            m_words.resize(std::min(std::max<std::size_t>(word + 1, m_words.size() * 2), most), 0);
        }
        const uint64_t bit = uint64_t{1} << (id & 63);
        if (m_words[word] & bit)
            return false;
        m_words[word] |= bit;
        return true;
    }
    template <typename Visit>
    void for_each_dense(Visit visit) const
    {
        for (std::size_t word = 0; word < m_words.size(); ++word)
            for (uint64_t bits = m_words[word]; bits; bits &= bits - 1)
                visit(static_cast<uint32_t>(word * 64 + __builtin_ctzll(bits)));
    }

    std::vector<uint64_t> m_words;
    std::unordered_set<uint32_t> m_sparse;
    std::size_t m_size = 0;
    uint32_t m_dense_limit = kDefaultDenseLimit;
};
