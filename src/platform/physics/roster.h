#pragma once

#include <cstddef>
#include <vector>

namespace Varnel {

/// A set that is joined and left in constant time. Its order depends on those calls alone, so runs repeat.
template <class T>
class Roster {
public:
    /// A member's place in one roster, kept by the member.
    class Seat {
        friend class Roster;
        static constexpr size_t NONE = static_cast<size_t>(-1);
        size_t index = NONE;
    };

    void Add(T& member, Seat& seat) {
        if (seat.index != Seat::NONE) return;
        seat.index = members.size();
        members.push_back(&member);
        seats.push_back(&seat);
    }

    void Remove(Seat& seat) {
        if (seat.index == Seat::NONE) return;
        members[seat.index] = members.back();
        seats[seat.index] = seats.back();
        seats.back()->index = seat.index;
        seat.index = Seat::NONE;
        members.pop_back();
        seats.pop_back();
    }

    void Clear() {
        for (Seat* seat : seats) seat->index = Seat::NONE;
        members.clear();
        seats.clear();
    }

    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

private:
    std::vector<T*> members;
    std::vector<Seat*> seats;
};

}  // namespace Varnel
