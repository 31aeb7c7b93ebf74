// The two numbers that name a parameter of a network object: its index in the object's parameter
// table (0, 1, ...) and the method that carries it on the wire (0x1000 + index). They are distinct
// types with one conversion each way, so a method handed where an index is wanted (or the other way
// round) does not compile instead of addressing a parameter 0x1000 away. Each reads as its plain
// number where a number is wanted (a message's method, a table position), but neither ever turns
// into the other implicitly: only MethodOf and IndexOf convert.
#pragma once

#include "net/core/vxtypes.h"

#include <type_traits>

inline constexpr UWORD PARAMETER_BASE = 0x1000;

// An enumeration whose values are methods (0x1000 and up) says so beside its definition:
//   template <> inline constexpr bool kMethodEnumeration<eSwitchMethod> = true;
// Its values then pass where a method is wanted and never where an index is; every other
// enumeration names indexes.
template <typename E>
inline constexpr bool kMethodEnumeration = false;

class cParameterMethod;

class cParameterIndex
{
public:
    constexpr explicit cParameterIndex(UWORD index) : mIndex(index) {}
    // The parameter tables' enumerations name indexes, so their values pass as they are.
    template <typename E>
        requires(std::is_enum_v<E> && !kMethodEnumeration<E>)
    constexpr cParameterIndex(E index) : mIndex(static_cast<UWORD>(index))
    {
    }
    // A method is no index (IndexOf converts): neither a cParameterMethod, which would otherwise
    // pass as its plain number, nor a value of a method enumeration.
    explicit cParameterIndex(cParameterMethod) = delete;
    template <typename E>
        requires(std::is_enum_v<E> && kMethodEnumeration<E>)
    explicit cParameterIndex(E) = delete;

    // An index is also a position in the object's parameter table.
    constexpr UWORD Value() const { return mIndex; }
    constexpr operator UWORD() const { return mIndex; }

private:
    UWORD mIndex;
};

class cParameterMethod
{
public:
    constexpr explicit cParameterMethod(UWORD method) : mMethod(method) {}
    // An enumeration of methods (kMethodEnumeration) passes as it is.
    template <typename E>
        requires(std::is_enum_v<E> && kMethodEnumeration<E>)
    constexpr cParameterMethod(E method) : mMethod(static_cast<UWORD>(method))
    {
    }
    // An index is no method (MethodOf converts): neither a cParameterIndex, which would otherwise
    // pass as its plain number, nor a value of an index enumeration.
    explicit cParameterMethod(cParameterIndex) = delete;
    template <typename E>
        requires(std::is_enum_v<E> && !kMethodEnumeration<E>)
    explicit cParameterMethod(E) = delete;

    // The wire number, for messages, informs and dispatch on a message's method.
    constexpr UWORD Value() const { return mMethod; }
    constexpr operator UWORD() const { return mMethod; }
    // The method of the parameter `offset` places on (a block of parameters: a row, a channel's own).
    constexpr cParameterMethod operator+(int offset) const
    {
        return cParameterMethod(static_cast<UWORD>(mMethod + offset));
    }

private:
    UWORD mMethod;
};

// The method of parameter `index`, and the index of the parameter `offset` places past the one
// `method` carries.
constexpr cParameterMethod MethodOf(cParameterIndex index)
{
    return cParameterMethod(static_cast<UWORD>(PARAMETER_BASE + index.Value()));
}
constexpr cParameterIndex IndexOf(cParameterMethod method, int offset = 0)
{
    return cParameterIndex(static_cast<UWORD>(method.Value() + offset - PARAMETER_BASE));
}

// The method of a table's first parameter: the bounds of the parameter methods (a message's method
// below it is none of the table's) and the first of a block of them.
inline constexpr cParameterMethod kFirstParameterMethod = MethodOf(cParameterIndex(0));
