// FName: an interned, case-insensitive name with a number part.
//
// A name is (comparison entry, display entry, number). The entries belong to a single
// process-wide name table (owned by Core, shared by every library). Comparison and hashing ignore
// case (ASCII letters); each name keeps the spelling it was made with, as the engine's editor
// builds do: FName("abc") and FName("ABC") compare equal, and each prints as written.
//
// Text ending in '_' and a decimal number is split, as the engine does: "StaticMeshActor_12" is
// the entry "StaticMeshActor" with the stored number 13 (stored numbers are the printed ones plus
// one; NAME_NO_NUMBER_INTERNAL, 0, means "no number"). The suffix is split off only when it has at
// most ten digits, no leading zero (unless it is the single digit 0) and a value below 2147483647:
// "A_01", "A_", "A1" and "A_2147483647" stay whole. So names that differ only in their numbers
// share one table entry, and ToString/AppendString join the two parts back into the same text.
// The empty string and "None" both give NAME_None, and so does "_12" (an empty base).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"
#include "UObject/UnrealNames.h"

#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_NO_NUMBER (NAME_NO_NUMBER_INTERNAL - 1)
// Printed numbers to stored ones and back.
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)
#define NAME_SIZE 1024

enum EFindName
{
	FNAME_Find,    // only look the name up; None when it is not in the table
	FNAME_Add,     // add it when missing
	FNAME_Replace_Not_Safe_For_Threading, // add when missing (the host never changes an entry)
};

enum class ENameCase : uint8
{
	CaseSensitive,
	IgnoreCase,
};

// Index of an entry in the name table.
struct FNameEntryId
{
	uint32 Value = 0;

	bool operator==(FNameEntryId Other) const { return Value == Other.Value; }
	bool operator!=(FNameEntryId Other) const { return Value != Other.Value; }
	bool IsNone() const { return Value == 0; }
	uint32 ToUnstableInt() const { return Value; }
	friend uint32 GetTypeHash(FNameEntryId Id) { return Id.Value; }
};

// The two table entries behind a name: the one it compares as and the one it prints as.
struct FNameIndices
{
	uint32 Comparison;
	uint32 Display;
};

class CORE_API FName
{
public:
	// Room for any name as text: the plain part, '_' and ten digits, and the terminator.
	static constexpr uint32 StringBufferSize = NAME_SIZE + 1 + 10;

	FName() = default;
	FName(EName Name)
		: ComparisonIndex(uint32(Name))
		, DisplayIndex(uint32(Name))
	{
	}
	// The name's entry with the stored number InNumber (not parsed from anything).
	FName(EName Name, int32 InNumber)
		: ComparisonIndex(uint32(Name))
		, DisplayIndex(uint32(Name))
		, Number(uint32(InNumber))
	{
	}
	FName(FName Other, int32 InNumber)
		: ComparisonIndex(Other.ComparisonIndex)
		, DisplayIndex(Other.DisplayIndex)
		, Number(uint32(InNumber))
	{
	}
	// These split a trailing "_<number>" off the text.
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const WIDECHAR* Name, EFindName FindType = FNAME_Add);
	FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);
	explicit FName(const FString& Name, EFindName FindType = FNAME_Add);
	// The first Len characters; with InNumber 0 the number is split off the text, otherwise the
	// text is the plain part and InNumber the stored number.
	FName(int32 Len, const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);
	// The text is the plain part as it stands and InNumber the stored number ("Foo", 13 prints
	// "Foo_12"; "Foo_3", 0 stays "Foo_3").
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);
	// As above, but with bSplitName and InNumber 0 the number is split off the text.
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType, bool bSplitName);

	FString ToString() const;
	void ToString(FString& Out) const;
	// Writes the name and a terminator into Out (cut short to fit OutSize); returns its length
	// without the terminator.
	uint32 ToString(TCHAR* Out, uint32 OutSize) const;
	template <int N>
	uint32 ToString(TCHAR (&Out)[N]) const
	{
		return ToString(Out, N);
	}
	// Appends the name to Out.
	void AppendString(FString& Out) const;
	// The length of ToString().
	uint32 GetStringLength() const;
	// The text without the number part: "StaticMeshActor" for StaticMeshActor_12.
	FString GetPlainNameString() const;
	// The table's own null-terminated spelling of the plain part (without the number); valid for
	// the life of the process.
	const TCHAR* GetPlainNameCStr() const;
	// The length of GetPlainNameCStr().
	uint32 GetPlainNameLength() const;

	FORCEINLINE bool IsNone() const { return ComparisonIndex == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
	bool IsValid() const;
	// The stored number: the printed number plus one, or NAME_NO_NUMBER_INTERNAL.
	FORCEINLINE int32 GetNumber() const { return int32(Number); }
	FORCEINLINE void SetNumber(const int32 NewNumber) { Number = uint32(NewNumber); }
	FORCEINLINE FNameEntryId GetComparisonIndex() const { return FNameEntryId{ComparisonIndex}; }
	FORCEINLINE FNameEntryId GetDisplayIndex() const { return FNameEntryId{DisplayIndex}; }

	// Two names share a comparison entry exactly when their plain parts are equal ignoring case,
	// and a display entry exactly when those are spelled the same.
	FORCEINLINE bool IsEqual(const FName& Other, const ENameCase CompareMethod = ENameCase::IgnoreCase,
		const bool bCompareNumber = true) const
	{
		const bool bSameEntry = CompareMethod == ENameCase::CaseSensitive ? DisplayIndex == Other.DisplayIndex
																		  : ComparisonIndex == Other.ComparisonIndex;
		return bSameEntry && (!bCompareNumber || Number == Other.Number);
	}
	FORCEINLINE bool operator==(const FName& Other) const
	{
		return ComparisonIndex == Other.ComparisonIndex && Number == Other.Number;
	}
	FORCEINLINE bool operator!=(const FName& Other) const { return !(*this == Other); }
	FORCEINLINE bool operator==(EName Other) const
	{
		return ComparisonIndex == uint32(Other) && Number == NAME_NO_NUMBER_INTERNAL;
	}
	FORCEINLINE bool operator!=(EName Other) const { return !(*this == Other); }
	// Compares with text without adding it to the table: the plain part ignoring case, then '_'
	// and the number read as a decimal (so "Foo_1" equals the text "Foo_01").
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Alphabetical order of the plain parts ignoring case; one plain part orders by number:
	// <0, 0, >0.
	int32 Compare(const FName& Other) const;
	FORCEINLINE bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	// A fast order that is stable within one run of the program but not alphabetical.
	FORCEINLINE bool FastLess(const FName& Other) const { return CompareIndexes(Other) < 0; }
	FORCEINLINE int32 CompareIndexes(const FName& Other) const
	{
		if (ComparisonIndex != Other.ComparisonIndex)
		{
			return ComparisonIndex < Other.ComparisonIndex ? -1 : 1;
		}
		return Number == Other.Number ? 0 : (Number < Other.Number ? -1 : 1);
	}

	friend FORCEINLINE uint32 GetTypeHash(const FName& Name) { return Name.ComparisonIndex + Name.Number; }

	// The editor's label for a property or enumerator name: "MoveDirection" -> "Move Direction",
	// "bVisible" (a bool) -> "Visible", "E_Preview_StaticMesh" -> "E Preview Static Mesh".
	static FString NameToDisplayString(const FString& InDisplayName, const bool bIsBool);

	// Number of entries in the name table (for diagnostics).
	static int32 GetNameTableSize();

private:
	// Looks Text up (or adds it); with bSplit and InNumber 0 a number suffix is split off first.
	void Assign(const TCHAR* Text, SIZE_T Len, EFindName FindType, bool bSplit, uint32 InNumber);

	uint32 ComparisonIndex = 0; // the entry of the plain part's first spelling: equality and hashing
	uint32 DisplayIndex = 0;    // the entry of this spelling: text
	uint32 Number = NAME_NO_NUMBER_INTERNAL;
};

inline bool operator==(const TCHAR* Lhs, const FName& Rhs)
{
	return Rhs == Lhs;
}
inline bool operator!=(const TCHAR* Lhs, const FName& Rhs)
{
	return !(Rhs == Lhs);
}

// Orders names alphabetically (ignoring case): TMap::KeySort(FNameLexicalLess()).
struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};
// Orders names by their table entries: fast, stable during a run, not alphabetical.
struct FNameFastLess
{
	bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

inline FString LexToString(const FName& Name)
{
	return Name.ToString();
}
inline void LexFromString(FName& Name, const TCHAR* Str)
{
	Name = FName(Str);
}

#define NAME_INDEX uint32
