// FName: an interned, case-insensitive name.
//
// Every FName refers to one entry of a single process-wide name table (owned by Core, shared by
// every library). Comparison and hashing ignore case (ASCII letters); each name keeps the spelling
// it was made with, as the engine's editor builds do: FName("abc") and FName("ABC") compare equal,
// and each prints as written.
//
// Unlike the engine, a name has no separate number part: "Actor_3" is one plain entry, so
// GetNumber() is always 0 (NAME_NO_NUMBER_INTERNAL) and names compare as whole strings.
// The empty string and "None" both give NAME_None.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"
#include "UObject/UnrealNames.h"

#define NAME_NO_NUMBER_INTERNAL 0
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
	FName() = default;
	FName(EName Name)
		: Index(uint32(Name))
		, DisplayIndex(uint32(Name))
	{
	}
	FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	FName(const WIDECHAR* Name, EFindName FindType = FNAME_Add);
	FName(int32 Len, const TCHAR* Name, EFindName FindType = FNAME_Add);
	explicit FName(const FString& Name, EFindName FindType = FNAME_Add);
	// The number is ignored (names have no number part on the host).
	FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);

	FString ToString() const;
	void ToString(FString& Out) const;
	// Appends the name to Out.
	void AppendString(FString& Out) const;
	FString GetPlainNameString() const { return ToString(); }
	// The table's own null-terminated spelling; valid for the life of the process.
	const TCHAR* GetPlainNameCStr() const;

	FORCEINLINE bool IsNone() const { return Index == 0; }
	bool IsValid() const;
	FORCEINLINE int32 GetNumber() const { return NAME_NO_NUMBER_INTERNAL; }
	FORCEINLINE void SetNumber(int32) {}
	FORCEINLINE FNameEntryId GetComparisonIndex() const { return FNameEntryId{Index}; }
	FORCEINLINE FNameEntryId GetDisplayIndex() const { return FNameEntryId{DisplayIndex}; }

	// Two names share a comparison entry exactly when they are equal ignoring case, and a display
	// entry exactly when they are spelled the same.
	FORCEINLINE bool IsEqual(const FName& Other, const ENameCase CompareMethod = ENameCase::IgnoreCase,
		const bool bCompareNumber = true) const
	{
		(void)bCompareNumber;
		return CompareMethod == ENameCase::CaseSensitive ? DisplayIndex == Other.DisplayIndex : Index == Other.Index;
	}
	FORCEINLINE bool operator==(const FName& Other) const { return Index == Other.Index; }
	FORCEINLINE bool operator!=(const FName& Other) const { return Index != Other.Index; }
	FORCEINLINE bool operator==(EName Other) const { return Index == uint32(Other); }
	FORCEINLINE bool operator!=(EName Other) const { return Index != uint32(Other); }
	// Compares with text without adding it to the table (ignoring case).
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	// Alphabetical order ignoring case: <0, 0, >0.
	int32 Compare(const FName& Other) const;
	FORCEINLINE bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	// A fast order that is stable within one run of the program but not alphabetical.
	FORCEINLINE bool FastLess(const FName& Other) const { return Index < Other.Index; }
	FORCEINLINE int32 CompareIndexes(const FName& Other) const { return int32(Index) - int32(Other.Index); }

	friend FORCEINLINE uint32 GetTypeHash(const FName& Name) { return Name.Index; }

	// The editor's label for a property or enumerator name: "MoveDirection" -> "Move Direction",
	// "bVisible" (a bool) -> "Visible", "E_Preview_StaticMesh" -> "E Preview Static Mesh".
	static FString NameToDisplayString(const FString& InDisplayName, const bool bIsBool);

	// Number of entries in the name table (for diagnostics).
	static int32 GetNameTableSize();

private:
	explicit FName(FNameIndices Indices)
		: Index(Indices.Comparison)
		, DisplayIndex(Indices.Display)
	{
	}

	uint32 Index = 0;        // the entry of the name's first spelling: equality and hashing
	uint32 DisplayIndex = 0; // the entry of this spelling: text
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
