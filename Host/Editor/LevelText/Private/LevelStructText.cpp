/*
 * Splits structure values written as "(Name=Value,...)" into members and rebuilds such a value
 * after an edit. Merge splits four texts of one value with SplitMembers, then walks the members as
 * read and picks for each either the text read or the text of now, and last adds the members only
 * the current text has. A member that is itself a structure goes through Merge again with its own
 * four texts. Nothing is kept between calls.
 */
#include "LevelStructText.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace LevelStructText
{
	namespace
	{
		bool IsSpace(TCHAR Char)
		{
			return Char == TEXT(' ') || Char == TEXT('\t');
		}

		// End is exclusive. A range of nothing but spaces and tabs gives an empty string, which
		// SplitMembers relies on to spot an empty key and "( )".
		FString Trimmed(const TCHAR* Start, const TCHAR* End)
		{
			while (Start < End && IsSpace(*Start))
			{
				++Start;
			}
			while (End > Start && IsSpace(End[-1]))
			{
				--End;
			}
			return FString(int32(End - Start), Start);
		}

		// Past the end of the member value starting at Cursor: at the ',' or ')' that ends it outside
		// parentheses and quotes, or null when the text ends first.
		const TCHAR* SkipMemberValue(const TCHAR* Cursor, const TCHAR* End)
		{
			// Counts the parentheses opened inside the value. For "(X=1,Y=2),B=3)" the first ','
			// is at depth 1 and is passed over; the one after the inner ')' is at depth 0 and ends
			// the value.
			int32 Depth = 0;
			while (Cursor < End)
			{
				const TCHAR Char = *Cursor;
				if (Char == TEXT('"') || Char == TEXT('\''))
				{
					// A string ("..." with backslash escapes) or a path (Class'/Path').
					++Cursor;
					while (Cursor < End && *Cursor != Char)
					{
						// A backslash takes the next character with it, so \" does not close the
						// string. Between single quotes a backslash is an ordinary character. The
						// bound keeps Cursor from passing End.
						Cursor += (*Cursor == TEXT('\\') && Char == TEXT('"') && Cursor + 1 < End) ? 2 : 1;
					}
					if (Cursor >= End)
					{
						return nullptr;
					}
				}
				else if (Char == TEXT('('))
				{
					++Depth;
				}
				else if (Char == TEXT(')'))
				{
					if (Depth == 0)
					{
						return Cursor;
					}
					--Depth;
				}
				else if (Char == TEXT(',') && Depth == 0)
				{
					return Cursor;
				}
				// After a quoted part Cursor is still on the closing quote; this step moves past
				// it, so it is not taken for an opening one.
				++Cursor;
			}
			return nullptr;
		}

		// The name of a member key without its index: "Name[2]" -> "Name".
		FString BaseName(const FString& Key)
		{
			int32 Bracket = INDEX_NONE;
			return Key.FindChar(TEXT('['), Bracket) ? Key.Left(Bracket) : Key;
		}

		const FProperty* FindMember(const UScriptStruct* Struct, const FString& Key)
		{
			const FString Name = BaseName(Key);
			for (TFieldIterator<FProperty> It(Struct); It; ++It)
			{
				if (It->GetName().Equals(Name, ESearchCase::IgnoreCase))
				{
					return *It;
				}
			}
			return nullptr;
		}

		// Keys are compared with their index, so "A[0]" and "A[1]" are different members here,
		// while FindMember maps both to property A. Of duplicate keys the first is found.
		const FMember* FindKey(const TArray<FMember>& Members, const FString& Key)
		{
			for (const FMember& Member : Members)
			{
				if (Member.Key.Equals(Key, ESearchCase::IgnoreCase))
				{
					return &Member;
				}
			}
			return nullptr;
		}

		bool HoldsAnyLeaf(const FProperty* Property, const TArray<const FProperty*>& Leaves)
		{
			for (const FProperty* Leaf : Leaves)
			{
				if (ContainsLeaf(Property, Leaf))
				{
					return true;
				}
			}
			return false;
		}

		// bFirst is carried from call to call, so a ',' goes before each member but the first.
		void AppendMember(FString& Out, bool& bFirst, const FString& Key, const FString& Value)
		{
			if (!bFirst)
			{
				Out.AppendChar(TEXT(','));
			}
			bFirst = false;
			Out += Key;
			Out.AppendChar(TEXT('='));
			Out += Value;
		}
	} // namespace

	// OutMembers is emptied first, and after a false return it may hold the members split before
	// the failure. "()" is a value with no members and gives true.
	bool SplitMembers(const FString& Text, TArray<FMember>& OutMembers)
	{
		OutMembers.Reset();
		const TCHAR* Cursor = *Text;
		const TCHAR* End = Cursor + Text.Len();
		while (Cursor < End && IsSpace(*Cursor))
		{
			++Cursor;
		}
		while (End > Cursor && IsSpace(End[-1]))
		{
			--End;
		}
		// The length test keeps a lone "(" or ")" from serving as both ends.
		if (End - Cursor < 2 || *Cursor != TEXT('(') || End[-1] != TEXT(')'))
		{
			return false;
		}
		++Cursor;
		const TCHAR* const Close = End - 1;
		if (Trimmed(Cursor, Close).IsEmpty())
		{
			return true;
		}
		while (Cursor < Close)
		{
			const TCHAR* Equals = Cursor;
			// Stopping at ',', '(' and '"' as well keeps a key from swallowing a separator:
			// "(A,B=1)" fails at the ',' instead of giving a key "A,B".
			while (Equals < Close && *Equals != TEXT('=') && *Equals != TEXT(',') && *Equals != TEXT('(') && *Equals != TEXT('"'))
			{
				++Equals;
			}
			if (Equals >= Close || *Equals != TEXT('='))
			{
				return false;
			}
			FMember& Member = OutMembers.AddDefaulted_GetRef();
			Member.Key = Trimmed(Cursor, Equals);
			if (Member.Key.IsEmpty())
			{
				return false;
			}
			// The search runs to End, not Close, because the final ')' is what ends the last
			// value: in "(A=1,B=2)" the value of B ends exactly at Close.
			const TCHAR* ValueEnd = SkipMemberValue(Equals + 1, End);
			if (!ValueEnd)
			{
				return false;
			}
			Member.Value = Trimmed(Equals + 1, ValueEnd);
			if (ValueEnd == Close)
			{
				return true;
			}
			if (*ValueEnd != TEXT(','))
			{
				return false; // a ')' closing more than was opened
			}
			Cursor = ValueEnd + 1;
		}
		return false; // a trailing ','
	}

	// Arrays are searched through their element property and structures through their members; a
	// property of another kind matches only when it is Leaf itself.
	bool ContainsLeaf(const FProperty* Property, const FProperty* Leaf)
	{
		if (!Property || !Leaf)
		{
			return false;
		}
		if (Property == Leaf)
		{
			return true;
		}
		const UScriptStruct* Struct = nullptr;
		if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			Struct = StructProperty->Struct;
		}
		else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
		{
			return ContainsLeaf(ArrayProperty->Inner, Leaf);
		}
		if (!Struct)
		{
			return false;
		}
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			if (ContainsLeaf(*It, Leaf))
			{
				return true;
			}
		}
		return false;
	}

	bool Merge(const UScriptStruct* Struct, const FString& Raw, const FString& AtLoad, const FString& NowCompare,
		const FString& NowOut, const TArray<const FProperty*>& EditedLeaves, FString& OutText)
	{
		if (!Struct)
		{
			return false;
		}
		TArray<FMember> RawMembers;
		TArray<FMember> LoadMembers;
		TArray<FMember> CompareMembers;
		TArray<FMember> OutMembers;
		if (!SplitMembers(Raw, RawMembers) || !SplitMembers(AtLoad, LoadMembers) || !SplitMembers(NowCompare, CompareMembers)
			|| !SplitMembers(NowOut, OutMembers))
		{
			return false;
		}
		FString Out(TEXT("("));
		bool bFirst = true;
		// These point into OutMembers, which must not grow or shrink until the last loop is done.
		TArray<const FMember*> Written;
		for (const FMember& Member : RawMembers)
		{
			const FProperty* Property = FindMember(Struct, Member.Key);
			if (!Property)
			{
				AppendMember(Out, bFirst, Member.Key, Member.Value); // a member the host does not know
				continue;
			}
			const FMember* Loaded = FindKey(LoadMembers, Member.Key);
			const FMember* Compared = FindKey(CompareMembers, Member.Key);
			const FMember* Now = FindKey(OutMembers, Member.Key);
			if (Now)
			{
				Written.Add(Now);
			}
			// Absent from both exports counts as unchanged. With Raw "(A=1,B=2)", AtLoad "(A=1)"
			// and NowCompare "(A=5)", B stays as read and A is written from NowOut.
			const bool bSameAsLoaded = (!Loaded && !Compared) || (Loaded && Compared && Loaded->Value.Equals(Compared->Value, ESearchCase::CaseSensitive));
			if (bSameAsLoaded && !HoldsAnyLeaf(Property, EditedLeaves))
			{
				AppendMember(Out, bFirst, Member.Key, Member.Value);
				continue;
			}
			// A structure member is merged again, so what it holds unknown survives too; without text now
			// it has the value the object starts with.
			const FStructProperty* StructMember = CastField<FStructProperty>(Property);
			FString Merged;
			// A missing text is passed as "()", which splits into no members. When the inner Merge
			// fails, the member falls back to its text in NowOut.
			if (StructMember
				&& Merge(StructMember->Struct, Member.Value, Loaded ? Loaded->Value : FString(TEXT("()")),
					Compared ? Compared->Value : FString(TEXT("()")), Now ? Now->Value : FString(TEXT("()")), EditedLeaves, Merged))
			{
				if (Now || Merged != TEXT("()"))
				{
					AppendMember(Out, bFirst, Now ? Now->Key : Member.Key, Merged);
				}
			}
			else if (Now)
			{
				// A changed member that NowOut does not have either gets no text at all and drops
				// out of the value.
				AppendMember(Out, bFirst, Now->Key, Now->Value);
			}
		}
		for (const FMember& Member : OutMembers)
		{
			if (!Written.Contains(&Member) && !FindKey(RawMembers, Member.Key))
			{
				AppendMember(Out, bFirst, Member.Key, Member.Value);
			}
		}
		Out.AppendChar(TEXT(')'));
		// OutText is assigned only here, so it is untouched when false is returned.
		OutText = MoveTemp(Out);
		return true;
	}
} // namespace LevelStructText
