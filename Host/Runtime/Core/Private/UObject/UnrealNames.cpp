#include "UObject/NameTypes.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <thread>
#include <vector>

namespace
{
	constexpr uint64 EveryByte(uint8 Value)
	{
		return 0x0101010101010101ull * Value;
	}

	// The eight bytes with ASCII capitals turned into small letters (as FChar::ToLower does; other
	// bytes are kept).
	uint64 LowerAsciiBytes(uint64 Bytes)
	{
		const uint64 Low7 = Bytes & EveryByte(0x7F);
		const uint64 AtLeastA = Low7 + EveryByte(0x80 - 'A');
		const uint64 AboveZ = Low7 + EveryByte(0x80 - 'Z' - 1);
		const uint64 IsCapital = (AtLeastA & ~AboveZ & ~Bytes) & EveryByte(0x80);
		return Bytes | (IsCapital >> 2);
	}

	uint64 MixWord(uint64 Hash, uint64 Word)
	{
		Hash ^= Word;
		Hash *= 0x9E3779B97F4A7C15ull;
		return Hash ^ (Hash >> 29);
	}

	// The same for every spelling of a name: letters count as small ones. Eight bytes at a time.
	uint32 CaseInsensitiveHash(std::string_view Text)
	{
		uint64 Hash = 0x243F6A8885A308D3ull ^ Text.size();
		const char* Chars = Text.data();
		size_t Left = Text.size();
		for (; Left >= 8; Chars += 8, Left -= 8)
		{
			uint64 Word;
			std::memcpy(&Word, Chars, 8);
			Hash = MixWord(Hash, LowerAsciiBytes(Word));
		}
		if (Left > 0 && Text.size() >= 8)
		{
			// The last eight bytes, without those already mixed in.
			uint64 Word;
			std::memcpy(&Word, Chars + Left - 8, 8);
			Hash = MixWord(Hash, LowerAsciiBytes(Word) >> ((8 - Left) * 8));
		}
		else if (Left > 0)
		{
			uint64 Word = 0;
			for (size_t Index = 0; Index < Left; ++Index)
			{
				Word |= uint64(uint8(Chars[Index])) << (Index * 8);
			}
			Hash = MixWord(Hash, LowerAsciiBytes(Word));
		}
		Hash ^= Hash >> 33;
		Hash *= 0xFF51AFD7ED558CCDull;
		Hash ^= Hash >> 33;
		return uint32(Hash);
	}

	// A lock for very short sections: spins (yielding) while another thread holds it.
	class FScopedSpinLock
	{
	public:
		explicit FScopedSpinLock(std::atomic_flag& InFlag)
			: Flag(InFlag)
		{
			while (Flag.test_and_set(std::memory_order_acquire))
			{
				std::this_thread::yield();
			}
		}
		~FScopedSpinLock() { Flag.clear(std::memory_order_release); }
		FScopedSpinLock(const FScopedSpinLock&) = delete;
		FScopedSpinLock& operator=(const FScopedSpinLock&) = delete;

	private:
		std::atomic_flag& Flag;
	};

	// The one name table of the process. Entries are never removed or moved: they live in
	// fixed-size chunks, so an entry can be read without the lock once its index exists.
	//
	// One open-addressing hash table, keyed by the case-insensitive hash, holds every spelling;
	// all spellings of a name share a hash, so one probe sequence finds both the exact spelling
	// and the name's first spelling. Texts are kept in large blocks that are never freed.
	class FNameTable
	{
	public:
		FNameTable()
		{
#define REGISTER_NAME(Index, Name) AddNew(std::string_view(#Name), CaseInsensitiveHash(#Name), InvalidComparison);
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
			const uint32 Hash = CaseInsensitiveHash(Text);
			FScopedSpinLock Lock(LockFlag);
			uint32 FirstSpelling = InvalidComparison;
			uint32 Position = Hash & SlotMask;
			for (; Slots[Position].Index != EmptySlot; Position = (Position + 1) & SlotMask)
			{
				const FSlot& Slot = Slots[Position];
				if (Slot.Hash != Hash)
				{
					continue;
				}
				const FEntry& Entry = GetEntry(Slot.Index);
				if (Entry.Length != Text.size())
				{
					continue;
				}
				if (std::memcmp(Entry.Text, Text.data(), Text.size()) == 0)
				{
					return {Entry.Comparison, Slot.Index};
				}
				if (FCString::Strnicmp(Entry.Text, Text.data(), Text.size()) == 0)
				{
					FirstSpelling = Entry.Comparison;
				}
			}
			if (FirstSpelling == InvalidComparison)
			{
				if (!bAdd)
				{
					return {0, 0};
				}
				const uint32 Index = AddNew(Text, Hash, InvalidComparison, Position);
				return {Index, Index};
			}
			if (!bAdd)
			{
				return {FirstSpelling, FirstSpelling};
			}
			const uint32 Display = AddNew(Text, Hash, FirstSpelling, Position);
			return {FirstSpelling, Display};
		}

		const TCHAR* Get(uint32 Index) const
		{
			return GetEntry(Index).Text;
		}

		std::string_view GetView(uint32 Index) const
		{
			const FEntry& Entry = GetEntry(Index);
			return std::string_view(Entry.Text, Entry.Length);
		}

		bool IsValidIndex(uint32 Index) const { return Index < NumEntries.load(std::memory_order_acquire); }
		uint32 Num() const { return NumEntries.load(std::memory_order_acquire); }

	private:
		static constexpr uint32 ChunkShift = 14;
		static constexpr uint32 ChunkSize = 1u << ChunkShift;
		static constexpr uint32 ChunkMask = ChunkSize - 1;
		static constexpr uint32 MaxChunks = 4096;
		static constexpr SIZE_T TextBlockSize = 64 * 1024;

		static constexpr uint32 InvalidComparison = ~0u;
		static constexpr uint32 EmptySlot = ~0u;

		struct FEntry
		{
			const TCHAR* Text;
			uint32 Comparison;
			uint32 Length;
		};

		struct FSlot
		{
			uint32 Hash = 0;
			uint32 Index = EmptySlot;
		};

		const FEntry& GetEntry(uint32 Index) const
		{
			const FEntry* Chunk = Chunks[Index >> ChunkShift].load(std::memory_order_acquire);
			return Chunk[Index & ChunkMask];
		}

		// A null-terminated copy of Text that lives as long as the process.
		const TCHAR* StoreText(std::string_view Text)
		{
			const SIZE_T Needed = Text.size() + 1;
			if (Needed > TextBlockSize / 4)
			{
				TCHAR* Own = new TCHAR[Needed];
				std::memcpy(Own, Text.data(), Text.size());
				Own[Text.size()] = 0;
				return Own;
			}
			if (Needed > TextSpaceLeft)
			{
				TextSpace = new TCHAR[TextBlockSize];
				TextSpaceLeft = TextBlockSize;
			}
			TCHAR* Copy = TextSpace;
			std::memcpy(Copy, Text.data(), Text.size());
			Copy[Text.size()] = 0;
			TextSpace += Needed;
			TextSpaceLeft -= Needed;
			return Copy;
		}

		void InsertSlot(uint32 Hash, uint32 Index)
		{
			uint32 Position = Hash & SlotMask;
			while (Slots[Position].Index != EmptySlot)
			{
				Position = (Position + 1) & SlotMask;
			}
			Slots[Position] = FSlot{Hash, Index};
		}

		void GrowSlots()
		{
			std::vector<FSlot> Old;
			Old.swap(Slots);
			Slots.assign(Old.empty() ? SIZE_T(4096) : Old.size() * 2, FSlot());
			SlotMask = uint32(Slots.size() - 1);
			for (const FSlot& Slot : Old)
			{
				if (Slot.Index != EmptySlot)
				{
					InsertSlot(Slot.Hash, Slot.Index);
				}
			}
		}

		// Caller holds the lock (or is the constructor). Comparison is the entry this spelling
		// compares as, or InvalidComparison for a new name (which then compares as itself).
		// FreePosition: the empty slot where the caller's search for Text ended, if it searched.
		uint32 AddNew(std::string_view Text, uint32 Hash, uint32 Comparison, uint32 FreePosition = EmptySlot)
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
			const bool bIsNewName = Comparison == InvalidComparison;
			Chunk[Index & ChunkMask] = FEntry{StoreText(Text), bIsNewName ? Index : Comparison, uint32(Text.size())};
			// At most half full, so probe sequences stay short and always end.
			if ((SIZE_T(Index) + 1) * 2 > Slots.size())
			{
				GrowSlots();
				FreePosition = EmptySlot;
			}
			if (FreePosition != EmptySlot)
			{
				Slots[FreePosition] = FSlot{Hash, Index};
			}
			else
			{
				InsertSlot(Hash, Index);
			}
			NumEntries.store(Index + 1, std::memory_order_release);
			return Index;
		}

		// Adding is rare next to finding, and the lock is held for a few dozen instructions.
		std::atomic_flag LockFlag = ATOMIC_FLAG_INIT;
		std::vector<FSlot> Slots;
		uint32 SlotMask = 0;
		TCHAR* TextSpace = nullptr;
		SIZE_T TextSpaceLeft = 0;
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

	bool IsDecimalDigit(TCHAR Char)
	{
		return Char >= '0' && Char <= '9';
	}

	// The stored number of a "_<digits>" suffix of Text, shortening Text to the plain part; or
	// NAME_NO_NUMBER_INTERNAL, leaving Text whole. At most ten digits, no leading zero unless the
	// number is 0 itself, a value below 2147483647 (whose stored number would not fit).
	uint32 SplitNumber(std::string_view& Text)
	{
		const SIZE_T Len = Text.size();
		SIZE_T Digits = 0;
		while (Digits < Len && Digits <= 10 && IsDecimalDigit(Text[Len - 1 - Digits]))
		{
			++Digits;
		}
		if (Digits == 0 || Digits > 10 || Digits == Len || Text[Len - 1 - Digits] != '_')
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		if (Digits > 1 && Text[Len - Digits] == '0')
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		uint64 Value = 0;
		for (SIZE_T Index = Len - Digits; Index < Len; ++Index)
		{
			Value = Value * 10 + uint64(Text[Index] - '0');
		}
		if (Value >= uint64(MAX_int32))
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		Text = Text.substr(0, Len - Digits - 1);
		return uint32(Value) + 1;
	}

	// Writes the printed form of a stored number ("_12" for 13) at Out; returns its length.
	uint32 WriteNumberSuffix(uint32 Number, TCHAR* Out)
	{
		TCHAR Digits[10];
		uint32 NumDigits = 0;
		uint32 Value = Number - 1;
		do
		{
			Digits[NumDigits++] = TCHAR('0' + Value % 10);
			Value /= 10;
		} while (Value != 0);
		Out[0] = '_';
		for (uint32 Index = 0; Index < NumDigits; ++Index)
		{
			Out[1 + Index] = Digits[NumDigits - 1 - Index];
		}
		return NumDigits + 1;
	}
} // namespace

void FName::Assign(const TCHAR* Text, SIZE_T Len, EFindName FindType, bool bSplit, uint32 InNumber)
{
	std::string_view View(Text ? Text : "", Text ? Len : 0);
	if (bSplit && InNumber == NAME_NO_NUMBER_INTERNAL)
	{
		InNumber = SplitNumber(View);
		if (View.empty())
		{
			// "_12": nothing is left of the plain part, which makes None (the number goes too).
			InNumber = NAME_NO_NUMBER_INTERNAL;
		}
	}
	const FNameIndices Indices = LookupName(View, FindType);
	ComparisonIndex = Indices.Comparison;
	DisplayIndex = Indices.Display;
	// A name the table does not hold (looked up with FNAME_Find) is None, without its number.
	Number = (Indices.Comparison == 0 && !IsNoneText(View)) ? NAME_NO_NUMBER_INTERNAL : InNumber;
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
{
	Assign(Name, Name ? std::strlen(Name) : 0, FindType, true, NAME_NO_NUMBER_INTERNAL);
}

FName::FName(const WIDECHAR* Name, EFindName FindType)
{
	const std::string Utf8 = Name ? UE::Core::Utf16ToUtf8(Name) : std::string();
	Assign(Utf8.data(), Utf8.size(), FindType, true, NAME_NO_NUMBER_INTERNAL);
}

FName::FName(int32 Len, const TCHAR* Name, EFindName FindType)
{
	const std::string_view View = BoundedView(Name, Len > 0 ? SIZE_T(Len) : 0);
	Assign(View.data(), View.size(), FindType, true, NAME_NO_NUMBER_INTERNAL);
}

FName::FName(int32 Len, const TCHAR* Name, int32 InNumber, EFindName FindType)
{
	const std::string_view View = BoundedView(Name, Len > 0 ? SIZE_T(Len) : 0);
	Assign(View.data(), View.size(), FindType, true, uint32(InNumber));
}

FName::FName(const FString& Name, EFindName FindType)
{
	const std::string_view View = Name.ToView();
	Assign(View.data(), View.size(), FindType, true, NAME_NO_NUMBER_INTERNAL);
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
{
	Assign(Name, Name ? std::strlen(Name) : 0, FindType, false, uint32(InNumber));
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType, bool bSplitName)
{
	Assign(Name, Name ? std::strlen(Name) : 0, FindType, bSplitName, uint32(InNumber));
}

// The table knows each spelling's length: names are copied without measuring them again.
FString FName::ToString() const
{
	FString Out;
	AppendString(Out);
	return Out;
}

void FName::ToString(FString& Out) const
{
	Out.Reset();
	AppendString(Out);
}

uint32 FName::ToString(TCHAR* Out, uint32 OutSize) const
{
	if (OutSize == 0)
	{
		return 0;
	}
	const std::string_view Text = GetNameTable().GetView(DisplayIndex);
	TCHAR Suffix[12];
	const uint32 SuffixLen = Number != NAME_NO_NUMBER_INTERNAL ? WriteNumberSuffix(Number, Suffix) : 0;
	const uint32 Room = OutSize - 1;
	const uint32 PlainLen = std::min<uint32>(uint32(Text.size()), Room);
	std::memcpy(Out, Text.data(), PlainLen);
	const uint32 CopiedSuffix = std::min<uint32>(SuffixLen, Room - PlainLen);
	std::memcpy(Out + PlainLen, Suffix, CopiedSuffix);
	Out[PlainLen + CopiedSuffix] = 0;
	return PlainLen + CopiedSuffix;
}

void FName::AppendString(FString& Out) const
{
	// Grown once and copied straight in: the table's text holds no zero, so there is nothing to
	// look for, and it is never Out's own. Moves LevelTextBenchmark's write per_actor_ns (every
	// actor's and component's name is appended through here).
	const std::string_view Text = GetNameTable().GetView(DisplayIndex);
	TCHAR Suffix[12];
	const uint32 SuffixLen = Number != NAME_NO_NUMBER_INTERNAL ? WriteNumberSuffix(Number, Suffix) : 0;
	const int32 Count = int32(Text.size() + SuffixLen);
	if (Count == 0)
	{
		return;
	}
	TArray<TCHAR>& Chars = Out.GetCharArray();
	const int32 OldLen = Out.Len();
	Chars.SetNumUninitialized(OldLen + Count + 1, false);
	TCHAR* At = Chars.GetData() + OldLen;
	std::memcpy(At, Text.data(), Text.size());
	std::memcpy(At + Text.size(), Suffix, SuffixLen);
	At[Count] = 0;
}

uint32 FName::GetStringLength() const
{
	uint32 Length = uint32(GetNameTable().GetView(DisplayIndex).size());
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		TCHAR Suffix[12];
		Length += WriteNumberSuffix(Number, Suffix);
	}
	return Length;
}

FString FName::GetPlainNameString() const
{
	const std::string_view Text = GetNameTable().GetView(DisplayIndex);
	return FString(int32(Text.size()), Text.data());
}

const TCHAR* FName::GetPlainNameCStr() const
{
	return GetNameTable().Get(DisplayIndex);
}

uint32 FName::GetPlainNameLength() const
{
	return uint32(GetNameTable().GetView(DisplayIndex).size());
}

bool FName::IsValid() const
{
	return GetNameTable().IsValidIndex(ComparisonIndex);
}

bool FName::operator==(const TCHAR* Other) const
{
	const TCHAR* Text = (Other && *Other) ? Other : TEXT("None");
	const std::string_view Plain = GetNameTable().GetView(DisplayIndex);
	if (Number == NAME_NO_NUMBER_INTERNAL)
	{
		return FCString::Stricmp(Plain.data(), Text) == 0;
	}
	if (FCString::Strnicmp(Plain.data(), Text, Plain.size()) != 0 || Text[Plain.size()] != '_')
	{
		return false;
	}
	// The rest must be a decimal number equal to the printed number.
	const TCHAR* Digits = Text + Plain.size() + 1;
	if (!IsDecimalDigit(*Digits))
	{
		return false;
	}
	uint64 Value = 0;
	for (; IsDecimalDigit(*Digits); ++Digits)
	{
		Value = Value * 10 + uint64(*Digits - '0');
		if (Value > uint64(MAX_uint32))
		{
			return false;
		}
	}
	return *Digits == 0 && Value == uint64(Number - 1);
}

int32 FName::Compare(const FName& Other) const
{
	if (ComparisonIndex == Other.ComparisonIndex)
	{
		return Number == Other.Number ? 0 : (Number < Other.Number ? -1 : 1);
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
