#include "UObject/NameTypes.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace
{
	struct FCaseInsensitiveHash
	{
		SIZE_T operator()(std::string_view Text) const
		{
			uint64 Hash = 1469598103934665603ull;
			for (char Char : Text)
			{
				Hash ^= uint8(FChar::ToLower(Char));
				Hash *= 1099511628211ull;
			}
			return SIZE_T(Hash);
		}
	};

	struct FCaseInsensitiveEqual
	{
		bool operator()(std::string_view A, std::string_view B) const
		{
			return A.size() == B.size() && FCString::Strnicmp(A.data(), B.data(), A.size()) == 0;
		}
	};

	// The one name table of the process. Entries are never removed or moved: they live in
	// fixed-size chunks, so an entry can be read without the lock once its index exists.
	class FNameTable
	{
	public:
		FNameTable()
		{
#define REGISTER_NAME(Index, Name) Add(std::string_view(#Name));
#include "UObject/UnrealNames.inl"
#undef REGISTER_NAME
		}

		// Finds or adds the entry spelled exactly Text. Returns {comparison entry, display entry}:
		// the comparison entry is the first spelling of the name ignoring case, shared by every
		// spelling; the display entry keeps this spelling.
		FNameIndices FindOrAdd(std::string_view Text, bool bAdd)
		{
			if (Text.empty())
			{
				return {0, 0};
			}
			std::lock_guard<std::mutex> Lock(Mutex);
			const auto Exact = ExactLookup.find(Text);
			if (Exact != ExactLookup.end())
			{
				return {GetEntry(Exact->second).Comparison, Exact->second};
			}
			const auto Found = Lookup.find(Text);
			if (Found == Lookup.end())
			{
				if (!bAdd)
				{
					return {0, 0};
				}
				const uint32 Index = Add(Text, InvalidComparison);
				return {Index, Index};
			}
			if (!bAdd)
			{
				return {Found->second, Found->second};
			}
			const uint32 Display = Add(Text, Found->second);
			return {Found->second, Display};
		}

		const TCHAR* Get(uint32 Index) const
		{
			return GetEntry(Index).Text;
		}

		bool IsValidIndex(uint32 Index) const { return Index < NumEntries.load(std::memory_order_acquire); }
		uint32 Num() const { return NumEntries.load(std::memory_order_acquire); }

	private:
		static constexpr uint32 ChunkShift = 14;
		static constexpr uint32 ChunkSize = 1u << ChunkShift;
		static constexpr uint32 ChunkMask = ChunkSize - 1;
		static constexpr uint32 MaxChunks = 4096;

		static constexpr uint32 InvalidComparison = ~0u;

		struct FEntry
		{
			const TCHAR* Text;
			uint32 Comparison;
		};

		const FEntry& GetEntry(uint32 Index) const
		{
			const FEntry* Chunk = Chunks[Index >> ChunkShift].load(std::memory_order_acquire);
			return Chunk[Index & ChunkMask];
		}

		// Caller holds the lock (or is the constructor). Comparison is the entry this spelling
		// compares as, or InvalidComparison for a new name (which then compares as itself).
		uint32 Add(std::string_view Text, uint32 Comparison = InvalidComparison)
		{
			const uint32 Index = NumEntries.load(std::memory_order_relaxed);
			checkf(Index < MaxChunks * ChunkSize, TEXT("Name table is full"));
			const uint32 ChunkIndex = Index >> ChunkShift;
			FEntry* Chunk = Chunks[ChunkIndex].load(std::memory_order_relaxed);
			if (Chunk == nullptr)
			{
				Chunk = new FEntry[ChunkSize]();
				Chunks[ChunkIndex].store(Chunk, std::memory_order_release);
			}
			TCHAR* Copy = new TCHAR[Text.size() + 1];
			std::memcpy(Copy, Text.data(), Text.size());
			Copy[Text.size()] = 0;
			const std::string_view Stored(Copy, Text.size());
			const bool bIsNewName = Comparison == InvalidComparison;
			Chunk[Index & ChunkMask] = FEntry{Copy, bIsNewName ? Index : Comparison};
			if (bIsNewName)
			{
				Lookup.emplace(Stored, Index);
			}
			ExactLookup.emplace(Stored, Index);
			NumEntries.store(Index + 1, std::memory_order_release);
			return Index;
		}

		std::mutex Mutex;
		// Case-insensitive: a name's first spelling. Exact: every spelling seen.
		std::unordered_map<std::string_view, uint32, FCaseInsensitiveHash, FCaseInsensitiveEqual> Lookup;
		std::unordered_map<std::string_view, uint32> ExactLookup;
		std::atomic<FEntry*> Chunks[MaxChunks] = {};
		std::atomic<uint32> NumEntries{0};
	};

	// Created on first use and never destroyed, so names stay usable in static destructors.
	FNameTable& GetNameTable()
	{
		static FNameTable* Table = new FNameTable();
		return *Table;
	}

	bool IsNoneText(std::string_view Text)
	{
		return Text.empty() || (Text.size() == 4 && FCString::Strnicmp(Text.data(), "None", 4) == 0);
	}

	FNameIndices LookupName(std::string_view Text, EFindName FindType)
	{
		if (IsNoneText(Text))
		{
			return {0, 0};
		}
		return GetNameTable().FindOrAdd(Text, FindType != FNAME_Find);
	}

	std::string_view BoundedView(const TCHAR* Name, SIZE_T MaxLen)
	{
		if (Name == nullptr)
		{
			return std::string_view();
		}
		const void* Terminator = std::memchr(Name, 0, MaxLen);
		return std::string_view(Name, Terminator ? SIZE_T(static_cast<const TCHAR*>(Terminator) - Name) : MaxLen);
	}
} // namespace

FName::FName(const ANSICHAR* Name, EFindName FindType)
	: FName(LookupName(Name ? std::string_view(Name) : std::string_view(), FindType))
{
}

FName::FName(const WIDECHAR* Name, EFindName FindType)
{
	const std::string Utf8 = Name ? UE::Core::Utf16ToUtf8(Name) : std::string();
	const FNameIndices Indices = LookupName(Utf8, FindType);
	Index = Indices.Comparison;
	DisplayIndex = Indices.Display;
}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
	: FName(LookupName(BoundedView(Name, Len > 0 ? SIZE_T(Len) : 0), FindType))
{
}

FName::FName(const FString& Name, EFindName FindType)
	: FName(LookupName(Name.ToView(), FindType))
{
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
	: FName(Name, FindType)
{
	(void)InNumber;
}

FString FName::ToString() const
{
	return FString(GetPlainNameCStr());
}

void FName::ToString(FString& Out) const
{
	Out = GetPlainNameCStr();
}

void FName::AppendString(FString& Out) const
{
	Out += GetPlainNameCStr();
}

const TCHAR* FName::GetPlainNameCStr() const
{
	return GetNameTable().Get(DisplayIndex);
}

bool FName::IsValid() const
{
	return GetNameTable().IsValidIndex(Index);
}

bool FName::operator==(const TCHAR* Other) const
{
	return FCString::Stricmp(GetPlainNameCStr(), (Other && *Other) ? Other : TEXT("None")) == 0;
}

int32 FName::Compare(const FName& Other) const
{
	if (Index == Other.Index)
	{
		return 0;
	}
	return FCString::Stricmp(GetPlainNameCStr(), Other.GetPlainNameCStr());
}

int32 FName::GetNameTableSize()
{
	return int32(GetNameTable().Num());
}

FString FName::NameToDisplayString(const FString& InDisplayName, const bool bIsBool)
{
	// Short words written in lower case when they start a later word and are not followed by a
	// lower-case letter ("TimeToLive" -> "Time to Live").
	static const TCHAR* const SmallWords[] = {TEXT("In"), TEXT("As"), TEXT("To"), TEXT("Or"), TEXT("At"), TEXT("On"),
		TEXT("If"), TEXT("Be"), TEXT("By"), TEXT("The"), TEXT("For"), TEXT("And"), TEXT("With"), TEXT("When"),
		TEXT("From")};

	const int32 Length = InDisplayName.Len();
	const TCHAR* Chars = *InDisplayName;

	FString Out;
	Out.Reserve(Length + Length / 2);

	bool bInARun = false;      // inside a run of capitals and/or digits
	bool bWasSpace = false;
	bool bWasOpenParen = false;
	bool bWasNumber = false;   // inside a number (digits, and '.' or '-' after a digit)
	bool bWasMinusSign = false;

	for (int32 CharIndex = 0; CharIndex < Length; ++CharIndex)
	{
		TCHAR Char = Chars[CharIndex];
		const bool bIsLower = FChar::IsLower(Char);
		const bool bIsUpper = FChar::IsUpper(Char);
		const bool bIsDigit = FChar::IsDigit(Char);
		const bool bIsUnderscore = FChar::IsUnderscore(Char);

		// Bool properties drop their 'b' prefix when a capital follows it.
		if (CharIndex == 0 && bIsBool && Char == 'b' && Length > 1 && FChar::IsUpper(Chars[1]))
		{
			continue;
		}

		// A capital or a digit that starts a run begins a new word.
		if ((bIsUpper || (bIsDigit && !bWasMinusSign)) && !bInARun && !bWasOpenParen && !bWasNumber)
		{
			if (!bWasSpace && Out.Len() > 0)
			{
				Out.AppendChar(' ');
				bWasSpace = true;
			}
			bInARun = true;
		}

		if (bIsLower)
		{
			bInARun = false;
		}

		// An underscore is a space that keeps the run going.
		if (bIsUnderscore)
		{
			Char = ' ';
			bInARun = true;
		}

		if (Out.Len() == 0)
		{
			Char = FChar::ToUpper(Char);
		}
		else if (!bIsDigit && (bWasSpace || bWasOpenParen))
		{
			bool bIsSmallWord = false;
			for (const TCHAR* Word : SmallWords)
			{
				const int32 WordLength = FCString::Strlen(Word);
				if (CharIndex + WordLength <= Length && FCString::Strncmp(Chars + CharIndex, Word, SIZE_T(WordLength)) == 0)
				{
					const bool bAtEnd = CharIndex + WordLength == Length;
					if (bAtEnd || !FChar::IsLower(Chars[CharIndex + WordLength]))
					{
						bIsSmallWord = true;
						break;
					}
				}
			}
			Char = bIsSmallWord ? FChar::ToLower(Char) : FChar::ToUpper(Char);
		}

		bWasSpace = Char == ' ';
		bWasOpenParen = Char == '(';
		bWasMinusSign = Char == '-';
		const bool bMayContinueNumber = bWasMinusSign || Char == '.';
		bWasNumber = bIsDigit || (bWasNumber && bMayContinueNumber);

		Out.AppendChar(Char);
	}
	return Out;
}
