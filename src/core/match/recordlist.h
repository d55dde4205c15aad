#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace tavelorn {

// The records of one kind in a Test, in the order they were made: a vector's ways of reading
// and appending, and one more. A run of presses asks for room for the records it may append
// before it next looks, writes them at the place it is handed, and hands the new end back when
// it looks again. Its place stays in a register; a vector's end, a field any store of a record
// could alias, would be reloaded and stored at every append. Debug builds check that nothing
// reads or appends to the list while it has lent its end out.
template<class T> class RecordList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    RecordList() = default;
    RecordList(const RecordList& other) { *this = other; }
    RecordList(RecordList&& other) noexcept { swap(other); }
    // An assignment keeps the room this list already has, as a vector's does: a Test played
    // over the last one allocates nothing once the first has taken its room.
    RecordList& operator=(const RecordList& other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    RecordList& operator=(RecordList&& other) noexcept
    {
        RecordList taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~RecordList() = default;

    std::size_t size() const { return static_cast<std::size_t>(end() - begin()); }
    bool empty() const { return end() == begin(); }
    std::size_t capacity() const { return static_cast<std::size_t>(m_roomEnd - begin()); }

    T* begin() { return m_data.get(); }
    T* end()
    {
        assertHandedBack();
        return m_end;
    }
    const T* begin() const { return m_data.get(); }
    const T* end() const
    {
        assertHandedBack();
        return m_end;
    }
    T& operator[](std::size_t i) { return m_data[i]; }
    const T& operator[](std::size_t i) const { return m_data[i]; }
    T& back() { return end()[-1]; }
    const T& back() const { return end()[-1]; }

    void reserve(std::size_t n)
    {
        if (n <= capacity())
            return;
        auto data = std::make_unique_for_overwrite<T[]>(n);
        T* const last = std::copy(begin(), m_end, data.get());
        m_data = std::move(data);
        m_end = last;
        m_roomEnd = begin() + n;
    }

    void push_back(const T& value) { emplace_back() = value; }
    T& emplace_back()
    {
        assertHandedBack();
        T* const place = room(1);
        *place = T{};
        m_end = place + 1;
        return *place;
    }

    template<std::forward_iterator It> void assign(It first, It last)
    {
        clear();
        reserve(static_cast<std::size_t>(std::distance(first, last)));
        m_end = std::copy(first, last, begin());
    }
    void clear() { m_end = begin(); }

    // The place after the last record, with room for at least `n` more from it, lent to a writer
    // that appends records there without the list: until it hands the new end back, the list
    // may not be read.
    T* lend(std::size_t n)
    {
        T* const place = room(n);
#ifndef NDEBUG
        m_lent = true;
#endif
        return place;
    }
    // The records up to `last`, written from the place lend() handed out, are appended.
    void written(T* last)
    {
        m_end = last;
#ifndef NDEBUG
        m_lent = false;
#endif
    }

    bool operator==(const RecordList& other) const
    {
        return std::ranges::equal(*this, other);
    }

private:
    // The place after the last record, with room for at least `n` more from it: the list
    // grows, as a vector would, when it has less.
    [[gnu::always_inline]] T* room(std::size_t n)
    {
        if (static_cast<std::size_t>(m_roomEnd - m_end) < n) [[unlikely]]
            reserve(std::max(static_cast<std::size_t>(m_end - begin()) + n, 2 * capacity()));
        return m_end;
    }

    void swap(RecordList& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_end, other.m_end);
        std::swap(m_roomEnd, other.m_roomEnd);
#ifndef NDEBUG
        std::swap(m_lent, other.m_lent);
#endif
    }

    void assertHandedBack() const
    {
#ifndef NDEBUG
        assert(!m_lent && "the list's end is lent out");
#endif
    }

    std::unique_ptr<T[]> m_data;
    T* m_end = nullptr;     // after the last record
    T* m_roomEnd = nullptr; // after the room taken
#ifndef NDEBUG
    bool m_lent = false;
#endif
};

} // namespace tavelorn
