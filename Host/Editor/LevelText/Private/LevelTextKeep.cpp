#include "LevelTextKeep.h"

#include "LevelTextExport.h"

#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace LevelTextRead
{
	using namespace LevelTextModel;
	using LevelTextFormat::FFormatCache;

	namespace
	{
		class FKeepPass
		{
		public:
			FKeepPass(const FLevelLines& InLines, FPropertyLines& InPropertyLines, FLevelKeptText& InKept)
				: Lines(InLines)
				, PropertyLines(InPropertyLines)
				, Kept(InKept)
			{
			}

			void KeepObject(const FReadObject& Read);
			void KeepLayout(const FImportRecords& Records, const FLayoutRecord& Record);
			void NoteHeldComponentValues(AActor* Actor);

		private:
			bool HeaderLineEquals(int32 LineIndex, const FString& Indent, const FFormatCache::FHeaderParts& Parts, FName Name) const;

			// The items of Read that are its own, in file order, to Visit: lines and nested blocks,
			// except an actor's component blocks. Stops when Visit returns false.
			template <typename FVisit>
			void ForEachOwnItem(const FReadObject& Read, FVisit&& Visit) const
			{
				ForEachBodyItem(Lines, Read.GetBody(Lines), [&Visit](const FBodyItem& Item) { return Item.Kind == EItemKind::Child || Visit(Item); });
			}

			const FLevelLines& Lines;
			FPropertyLines& PropertyLines;
			FLevelKeptText& Kept;
			FFormatCache Cache;
			// Reused by each object's comparison with the writer, and for the text a kept object notes.
			TArray<LevelTextFormat::FLineText> OwnLines;
			FString Scratch;
		};

		// Whether the line reads Indent, then the writer's header: the parts around the object's name,
		// ignoring case as FString's == does (which, letter by letter, compares piece by piece alike).
		bool FKeepPass::HeaderLineEquals(int32 LineIndex, const FString& Indent, const FFormatCache::FHeaderParts& Parts, FName Name) const
		{
			const TCHAR* Text = Lines.LineStart(LineIndex);
			TCHAR NameText[FName::StringBufferSize];
			const int32 NameLen = int32(Name.ToString(NameText));
			if (Lines.Len(LineIndex) != Indent.Len() + Parts.BeforeName.Len() + NameLen + Parts.AfterName.Len())
			{
				return false;
			}
			auto SameIgnoringCase = [&Text](const TCHAR* Piece, int32 Len) {
				// Mostly the very same characters: compared as bytes before letter by letter.
				const bool bSame = LevelTextFormat::SameChars(Text, Piece, Len) || FCString::Strnicmp(Text, Piece, SIZE_T(Len)) == 0;
				Text += Len;
				return bSame;
			};
			return SameIgnoringCase(*Indent, Indent.Len()) && SameIgnoringCase(*Parts.BeforeName, Parts.BeforeName.Len())
				&& SameIgnoringCase(NameText, NameLen) && SameIgnoringCase(*Parts.AfterName, Parts.AfterName.Len());
		}

		void FKeepPass::KeepObject(const FReadObject& Read)
		{
			const bool bActor = Read.IsActor();
			const int32 HeaderLine = Read.HeaderLine;
			const FFormatCache::FHeaderParts* HeaderParts = nullptr;
			if (HeaderLine != INDEX_NONE)
			{
				HeaderParts = bActor ? &Cache.GetActorHeaderParts(static_cast<AActor*>(Read.Object)) : &Cache.GetComponentHeaderParts(Read.Object);
			}
			const ELevelDepth HeaderDepth = bActor ? ELevelDepth::Actor : ELevelDepth::ActorContent;
			const bool bHeaderDiffers =
				HeaderParts && !HeaderLineEquals(HeaderLine, LevelTextFormat::Indent(HeaderDepth), *HeaderParts, Read.Object->GetFName());

			// What the writer would write now, against the lines as read: the same count, each with the
			// writer's indent and text, none a nested block. A nested block or another indent differs
			// before anything is exported.
			OwnLines.Reset();
			const FString& Indent = LevelTextFormat::Indent(Read.GetDepth());
			bool bLinesDiffer = false;
			ForEachOwnItem(Read, [&](const FBodyItem& Item) {
				bLinesDiffer = Item.Kind == EItemKind::Block || Lines.IndentLen(Item.First) != Indent.Len()
					|| !LevelTextFormat::SameChars(Lines.LineStart(Item.First), *Indent, Indent.Len());
				OwnLines.Add({Lines.Content(Item.First), Lines.ContentLen(Item.First)});
				return !bLinesDiffer;
			});
			bLinesDiffer = bLinesDiffer || !LevelTextFormat::PropertyLinesEqual(Read.Object, Cache, OwnLines);
			if (!bHeaderDiffers && !bLinesDiffer)
			{
				return;
			}
			FKeptObject& KeptObject = Kept.AddObject(Read.Object);
			FKeptChars& Text = KeptObject.Text;
			if (bHeaderDiffers)
			{
				KeptObject.HeaderRaw = Text.Add(Lines.LineStart(HeaderLine), Lines.Len(HeaderLine));
				FString& Header = Scratch;
				Header.Reset();
				if (bActor)
				{
					LevelTextFormat::AppendActorHeader(static_cast<AActor*>(Read.Object), Cache, Header);
				}
				else
				{
					LevelTextFormat::AppendComponentDeclarationHeader(Read.Object, Cache, Header);
				}
				KeptObject.HeaderAtLoad = Text.Add(Header);
			}
			if (!bLinesDiffer)
			{
				return;
			}
			UClass* Class = Read.Object->GetClass();
			FString& Value = Scratch;
			ForEachOwnItem(Read, [&](const FBodyItem& Item) {
				// A nested block is not a property line; a line is what its import took it for.
				const FPropertyLineParts Parts = Item.Kind != EItemKind::Block ? PropertyLines.Classify(Class, Item.First) : FPropertyLineParts();
				const bool bKnown = Parts.Kind == EPropertyLineKind::Property;
				FKeptLine& KeptLine = KeptObject.Lines.AddDefaulted_GetRef();
				KeptLine.Property = bKnown ? Parts.Property->GetFName() : NAME_None;
				KeptLine.Index = bKnown ? Parts.Syntax.Index : INDEX_NONE;
				KeptLine.Raw = Text.Add(Lines.LineStart(Item.First), Lines.Len(Item.First));
				for (int32 Next = Item.First + 1; Next <= Item.Last; ++Next)
				{
					Text.Chars.Add(TEXT('\n'));
					Text.Chars.Append(Lines.LineStart(Next), Lines.Len(Next));
					KeptLine.Raw.Len += 1 + Lines.Len(Next);
				}
				if (!bKnown)
				{
					return true;
				}
				const FProperty* Property = Parts.Property;
				Value.Reset();
				KeptLine.bHadValueAtLoad = LevelTextFormat::ExportValue(Read.Object, Property, KeptLine.Index, Value);
				if (KeptLine.bHadValueAtLoad)
				{
					// The value as the writer exports it is mostly the line's own value text.
					const int32 ValueStart = Lines.IndentLen(Item.First) + Parts.Syntax.ValueOffset;
					const FKeptSpan InLine{KeptLine.Raw.Start + ValueStart, KeptLine.Raw.Len - ValueStart};
					KeptLine.ValueAtLoad = Text.Equals(InLine, Value) ? InLine : Text.Add(Value);
				}
				const bool bNew = !KeptObject.Values.ContainsByPredicate([&KeptLine](const FKeptValue& Known) {
					return Known.Property == KeptLine.Property;
				});
				if (bNew)
				{
					FKeptValue& Whole = KeptObject.Values.AddDefaulted_GetRef();
					Whole.Property = KeptLine.Property;
					Value.Reset();
					LevelTextFormat::ExportWholeValue(Read.Object, Property, Value);
					// Of a property of one element, the whole value is that element's.
					Whole.ValueAtLoad = KeptLine.bHadValueAtLoad && Text.Equals(KeptLine.ValueAtLoad, Value) ? KeptLine.ValueAtLoad : Text.Add(Value);
				}
				return true;
			});
		}

		void FKeepPass::KeepLayout(const FImportRecords& Records, const FLayoutRecord& Record)
		{
			TArray<UObject*>& Components = Cache.ComponentsScratch;
			Components.Reset();
			LevelTextFormat::GetComponents(Record.Actor, Components);
			auto IsCanonical = [&](int32 FirstOrder, int32 NumOrder) {
				if (NumOrder != Components.Num())
				{
					return false;
				}
				for (int32 Index = 0; Index < NumOrder; ++Index)
				{
					if (Records.LayoutNames[Record.FirstName + Records.LayoutOrders[FirstOrder + Index]] != Components[Index]->GetFName())
					{
						return false;
					}
				}
				return true;
			};
			const int32 FirstValues = Record.FirstOrder + Record.NumDeclarations;
			if (IsCanonical(Record.FirstOrder, Record.NumDeclarations) && IsCanonical(FirstValues, Record.NumValues))
			{
				return;
			}
			FKeptActorLayout& KeptLayout = Kept.AddLayout(Record.Actor);
			for (int32 Index = 0; Index < Record.NumNames; ++Index)
			{
				KeptLayout.Components.AddDefaulted_GetRef().Name = Records.LayoutNames[Record.FirstName + Index];
			}
			for (int32 Index = 0; Index < Record.NumDeclarations; ++Index)
			{
				KeptLayout.DeclarationOrder.Add(Records.LayoutOrders[Record.FirstOrder + Index]);
			}
			for (int32 Index = 0; Index < Record.NumValues; ++Index)
			{
				KeptLayout.ValuesOrder.Add(Records.LayoutOrders[FirstValues + Index]);
			}
		}

		// The values, once loaded, of each component a block kept whole stands for (a declaration of a
		// class the host does not know, of a component the actor has).
		void FKeepPass::NoteHeldComponentValues(AActor* Actor)
		{
			FKeptActorLayout* Layout = Kept.FindLayout(Actor);
			if (!Layout)
			{
				return;
			}
			TArray<UObject*> Components;
			LevelTextFormat::GetComponents(Actor, Components);
			for (FKeptComponentBlock& Block : Layout->Components)
			{
				UObject* const* Component =
					Block.bKnown ? nullptr : Components.FindByPredicate([&Block](const UObject* Object) { return Object->GetFName() == Block.Name; });
				if (!Component)
				{
					continue;
				}
				FFormatCache ComponentCache;
				FString Text;
				for (const FFormatCache::FPortableProperty& Entry : ComponentCache.GetPortableProperties((*Component)->GetClass()))
				{
					FKeptValue& Value = Block.ComponentValuesAtLoad.AddDefaulted_GetRef();
					Value.Property = Entry.Property->GetFName();
					Text.Reset();
					LevelTextFormat::ExportWholeValue(*Component, Entry.Property, Text);
					Value.ValueAtLoad = Block.ValuesText.Add(Text);
				}
			}
		}
	} // namespace

	void KeepWhatDiffers(const FLevelLines& Lines, const FImportRecords& Records, FPropertyLines& PropertyLines, FLevelKeptText& Kept)
	{
		FKeepPass Pass(Lines, PropertyLines, Kept);
		for (const TArray<FReadObject>* Reads : {&Records.Actors, &Records.Components})
		{
			for (const FReadObject& Read : *Reads)
			{
				Pass.KeepObject(Read);
			}
		}
		for (const FLayoutRecord& Record : Records.Layouts)
		{
			Pass.KeepLayout(Records, Record);
		}
		for (AActor* Actor : Records.ActorsWithKeptBlocks)
		{
			Pass.NoteHeldComponentValues(Actor);
		}
	}
} // namespace LevelTextRead
