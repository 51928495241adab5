#include "LevelTextNames.h"

#include "Engine/Level.h"
#include "UObject/UObjectGlobals.h"

namespace LevelTextRead
{
	using namespace LevelTextScan;

	void FLevelNames::ReserveBlockNames(const FLevelLines& Lines, int32 First, int32 Last, UObject* Outer)
	{
		constexpr int32 Unnamed = -2;
		TArray<int32, TInlineAllocator<8>> Open; // the reserved entry of each open block, or Unnamed
		for (int32 Index = First; Index <= Last; ++Index)
		{
			const ELineKeyword Keyword = Lines.Keyword(Index);
			if (Keyword == ELineKeyword::End || Keyword == ELineKeyword::BareEnd)
			{
				if (Open.Num() > 0)
				{
					Open.Pop();
				}
				continue;
			}
			if (Keyword != ELineKeyword::Begin)
			{
				continue;
			}
			const int32 Parent = Open.Num() > 0 ? Open.Last() : INDEX_NONE;
			Attributes.Reset();
			const FTextView* Name = nullptr;
			if (Parent != Unnamed && ParseAttributes(Lines.AttributesOf(Index), Lines.LineEnd(Index), Attributes))
			{
				Name = FindAttribute(Attributes, TEXT("Name"));
			}
			if (!Name || !IsValidObjectName(*Name) || Name->Len >= NAME_SIZE)
			{
				Open.Add(Unnamed);
				continue;
			}
			Open.Add(Names.Num());
			Names.Add({FName(Name->Len, Name->Text), Parent, Outer});
		}
	}

	void FLevelNames::ReserveReferencedName(FTextView Path)
	{
		static constexpr TCHAR InLevel[] = TEXT("PersistentLevel.");
		if (Path.StartsWithIgnoringCase(FTextView{InLevel, 16}))
		{
			Path = FTextView{Path.Text + 16, Path.Len - 16};
		}
		int32 NameLen = 0;
		while (NameLen < Path.Len && Path.Text[NameLen] != TEXT('.') && Path.Text[NameLen] != TEXT(':'))
		{
			++NameLen;
		}
		const FTextView Name{Path.Text, NameLen};
		if (!IsValidObjectName(Name) || Name.Len >= NAME_SIZE)
		{
			return;
		}
		const FName ActorName(Name.Len, Name.Text);
		bool bKnown = false;
		ReferenceNames.Add(ActorName, &bKnown);
		if (!bKnown)
		{
			Names.Add({ActorName, INDEX_NONE, nullptr});
		}
	}

	void FLevelNames::HoldAll(ULevel* Level) const
	{
		TArray<UObject*> Holders;
		Holders.Reserve(Names.Num());
		for (const FReservedName& Reserved : Names)
		{
			UObject* Outer = Reserved.Parent == INDEX_NONE ? (Reserved.Outer ? Reserved.Outer : Level) : Holders[Reserved.Parent];
			UObject* Holder = nullptr;
			if (Outer)
			{
				Holder = StaticFindObjectFast(nullptr, Outer, Reserved.Name);
				if (!Holder)
				{
					Holder = NewObject<UObject>(Outer, UObject::StaticClass(), Reserved.Name, RF_Transient);
				}
			}
			Holders.Add(Holder);
		}
	}
} // namespace LevelTextRead
