// The numbers that the MS-NRBF format gives to its records and types.
#pragma once

#include <bit>
#include <cstdint>

namespace kova::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are.");

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

/// What a member or an array's item is declared as.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular };

/// A date is its ticks, with the two top bits saying whether it is local or universal time.
inline constexpr std::int64_t kDateTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
inline constexpr std::int64_t kLocalDateBit = std::int64_t(1) << 63;
inline constexpr std::int64_t kMaxDateTicks = 3'155'378'975'999'999'999;

}  // namespace kova::nrbf
