#include "LevelTextActorBlock.h"

#include "LevelKeptText.h"
#include "LevelTextExport.h"
#include "LevelTextObjectLines.h"

#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace LevelTextFormat
{
	using FPortableProperty = FFormatCache::FPortableProperty;

	namespace
	{
		void AppendLine(FString& Out, const FString& Line, const FString& LineEnd)
		{
			Out += Line;
			Out += LineEnd;
		}

		void AppendLine(FString& Out, ELevelDepth Depth, const FString& Line, const FString& LineEnd)
		{
			Out += Indent(Depth);
			AppendLine(Out, Line, LineEnd);
		}

		// A kept line may hold a nested block joined with '\n'.
		void AppendRaw(FString& Out, const FString& Raw, const FString& LineEnd)
		{
			int32 Start = 0;
			for (int32 Index = 0; Index <= Raw.Len(); ++Index)
			{
				if (Index == Raw.Len() || Raw[Index] == TEXT('\n'))
				{
					Out.AppendChars(*Raw + Start, Index - Start);
					Out += LineEnd;
					Start = Index + 1;
				}
			}
		}

		// The first line of a block: as read (its own indent included) while the object's header is
		// what it was right after loading, else by the rules (Parts around the name, as a line).
		void AppendHeaderLine(FString& Out, const FKeptObject* Kept, ELevelDepth Depth, const FFormatCache::FHeaderParts& Parts,
			const UObject* Object, const FString& LineEnd, FFormatCache& Cache)
		{
			if (Kept && Kept->HeaderRaw.Len > 0)
			{
				FString Header = Parts.BeforeName;
				Object->GetFName().AppendString(Header);
				Header += Parts.AfterName;
				if (Kept->Text.Equals(Kept->HeaderAtLoad, Header))
				{
					Out.AppendChars(Kept->Text.Get(Kept->HeaderRaw), Kept->HeaderRaw.Len);
				}
				else
				{
					Out += Indent(Depth);
					Out += Header;
				}
				Out += LineEnd;
				return;
			}
			AppendPiece(Out, Parts.LineBeforeName);
			if (Depth == ELevelDepth::Actor)
			{
				Object->GetFName().AppendString(Out);
			}
			else
			{
				Cache.AppendSubobjectName(Object->GetFName(), Out);
			}
			AppendPiece(Out, Parts.LineAfterName);
		}

		// Lines kept as read carry their own indent.
		void AppendObjectLines(const UObject* Object, const FLevelKeptText& Kept, ELevelDepth Depth, const FString& LineEnd, FFormatCache& Cache,
			FString& Out)
		{
			const FKeptObject* KeptObject = Kept.FindObject(Object);
			if (!KeptObject || KeptObject->Lines.Num() == 0)
			{
				AppendPropertyLines(Object, Cache, Depth, LineEnd, Out);
				return;
			}
			TArray<FObjectLine> Lines;
			WriteObjectLines(Object, KeptObject, Cache, Lines);
			for (const FObjectLine& Line : Lines)
			{
				if (Line.bAsRead)
				{
					AppendRaw(Out, Line.Text, LineEnd);
				}
				else
				{
					AppendLine(Out, Depth, Line.Text, LineEnd);
				}
			}
		}

		void WriteComponentDeclaration(const UObject* Component, const FLevelKeptText& Kept, const FString& LineEnd, FFormatCache& Cache,
			FString& Out)
		{
			AppendHeaderLine(Out, Kept.FindObject(Component), ELevelDepth::ActorContent, Cache.GetComponentHeaderParts(Component), Component, LineEnd, Cache);
			AppendPiece(Out, Cache.GetBlockTexts(LineEnd).EndObject);
		}

		void AppendComponentValuesHeader(const UObject* Component, const FFormatCache::FBlockTexts& Texts, FFormatCache& Cache, FString& Out)
		{
			AppendPiece(Out, Texts.ValuesBeforeName);
			Cache.AppendSubobjectName(Component->GetFName(), Out);
			AppendPiece(Out, Texts.ValuesAfterName);
		}

		void WriteComponentValues(const UObject* Component, const FLevelKeptText& Kept, const FString& LineEnd, FFormatCache& Cache,
			FString& Out)
		{
			const FFormatCache::FBlockTexts& Texts = Cache.GetBlockTexts(LineEnd);
			AppendComponentValuesHeader(Component, Texts, Cache, Out);
			AppendObjectLines(Component, Kept, ELevelDepth::ComponentContent, LineEnd, Cache, Out);
			AppendPiece(Out, Texts.EndObject);
		}

		// The lines that set what changed since loading on a component a block kept whole stands for:
		// each changed property whole (every element, an array emptied first), so they win over the
		// block's own lines before them.
		void GetHeldComponentChanges(const UObject* Component, const FKeptComponentBlock& Block, FFormatCache& Cache, TArray<FString>& OutLines)
		{
			for (const FPortableProperty& Entry : Cache.GetPortableProperties(Component->GetClass()))
			{
				const FKeptValue* AtLoad = Block.ComponentValuesAtLoad.FindByPredicate(
					[&Entry](const FKeptValue& Value) { return Value.Property == Entry.Property->GetFName(); });
				FString Now;
				ExportWholeValue(Component, Entry.Property, Now);
				if (!AtLoad || Block.ValuesText.Equals(AtLoad->ValueAtLoad, Now))
				{
					continue;
				}
				if (Entry.Array)
				{
					OutLines.Add(Entry.LineStart);
					FScriptArrayHelper Array(Entry.Array, Entry.Property->ContainerPtrToValuePtr<void>(Component));
					for (int32 Index = 0; Index < Array.Num(); ++Index)
					{
						FString Line;
						AppendLineStart(Entry, Index, Line);
						ExportValue(Component, Entry.Property, Index, Line);
						OutLines.Add(MoveTemp(Line));
					}
					continue;
				}
				for (int32 Index = 0; Index < Entry.Property->ArrayDim; ++Index)
				{
					FString Line;
					AppendLineStart(Entry, Entry.Property->ArrayDim > 1 ? Index : INDEX_NONE, Line);
					ExportValue(Component, Entry.Property, Entry.Property->ArrayDim > 1 ? Index : INDEX_NONE, Line);
					OutLines.Add(MoveTemp(Line));
				}
			}
		}
	} // namespace

	bool IsHeldByKeptBlock(const UObject* Component, const FLevelKeptText& Kept)
	{
		const AActor* Actor = Cast<AActor>(Component->GetOuter());
		const FKeptActorLayout* Layout = Actor && Component->HasAnyFlags(RF_DefaultSubObject) ? Kept.FindLayout(Actor) : nullptr;
		return Layout && Layout->Components.ContainsByPredicate([Component](const FKeptComponentBlock& Block) {
			return !Block.bKnown && Block.Name == Component->GetFName();
		});
	}

	void WriteActor(const AActor* Actor, const FLevelKeptText& Kept, const FString& LineEnd, FFormatCache& Cache, FString& Out)
	{
		const FFormatCache::FBlockTexts& Texts = Cache.GetBlockTexts(LineEnd);
		AppendHeaderLine(Out, Kept.FindObject(Actor), ELevelDepth::Actor, Cache.GetActorHeaderParts(Actor), Actor, LineEnd, Cache);

		TArray<UObject*>& Components = Cache.ComponentsScratch;
		Components.Reset();
		GetComponents(Actor, Components);
		const FKeptActorLayout* Layout = Kept.FindLayout(Actor);
		if (!Layout)
		{
			// Nothing kept: every declaration, then every block of values, in creation order.
			for (const UObject* Component : Components)
			{
				WriteComponentDeclaration(Component, Kept, LineEnd, Cache, Out);
			}
			for (const UObject* Component : Components)
			{
				WriteComponentValues(Component, Kept, LineEnd, Cache, Out);
			}
			AppendObjectLines(Actor, Kept, ELevelDepth::ActorContent, LineEnd, Cache, Out);
			AppendPiece(Out, Texts.EndActor);
			return;
		}

		// A component whose name a kept block carries is written by that block only.
		TArray<bool> Represented;
		Represented.Init(false, Components.Num());
		auto FindComponent = [&Components](FName Name) {
			for (int32 Index = 0; Index < Components.Num(); ++Index)
			{
				if (Components[Index]->GetFName() == Name)
				{
					return Index;
				}
			}
			return int32(INDEX_NONE);
		};
		for (const FKeptComponentBlock& Block : Layout->Components)
		{
			const int32 Index = Block.bKnown ? INDEX_NONE : FindComponent(Block.Name);
			if (Index != INDEX_NONE)
			{
				Represented[Index] = true;
			}
		}

		// Each section in its file order, then the components the file did not have there.
		auto WriteSection = [&](const TArray<int32>& Order, bool bDeclarations) {
			TArray<bool> Written = Represented;
			for (const int32 BlockIndex : Order)
			{
				const FKeptComponentBlock& Block = Layout->Components[BlockIndex];
				if (!Block.bKnown)
				{
					// What an edit changed on the component the block stands for goes before its End.
					TArray<FString> Changes;
					const int32 Held = bDeclarations ? INDEX_NONE : FindComponent(Block.Name);
					if (Held != INDEX_NONE)
					{
						GetHeldComponentChanges(Components[Held], Block, Cache, Changes);
					}
					const FKeptLines& Lines = bDeclarations ? Block.RawDeclaration : Block.RawValues;
					Lines.AppendTo(Out, LineEnd, 0, Lines.Num() - 1);
					for (const FString& Change : Changes)
					{
						AppendLine(Out, ELevelDepth::ComponentContent, Change, LineEnd);
					}
					Lines.AppendTo(Out, LineEnd, Lines.Num() - 1);
					continue;
				}
				const int32 Index = FindComponent(Block.Name);
				if (Index != INDEX_NONE && !Written[Index])
				{
					Written[Index] = true;
					bDeclarations ? WriteComponentDeclaration(Components[Index], Kept, LineEnd, Cache, Out)
								  : WriteComponentValues(Components[Index], Kept, LineEnd, Cache, Out);
				}
			}
			for (int32 Index = 0; Index < Components.Num(); ++Index)
			{
				if (!Written[Index])
				{
					bDeclarations ? WriteComponentDeclaration(Components[Index], Kept, LineEnd, Cache, Out)
								  : WriteComponentValues(Components[Index], Kept, LineEnd, Cache, Out);
				}
			}
		};
		WriteSection(Layout->DeclarationOrder, true);
		WriteSection(Layout->ValuesOrder, false);
		// A component a declaration kept whole stands for, without a block of values in the file:
		// what an edit changed on it gets a block of its own.
		for (const FKeptComponentBlock& Block : Layout->Components)
		{
			const int32 Held = Block.bKnown || Block.RawValues.Num() > 0 ? INDEX_NONE : FindComponent(Block.Name);
			TArray<FString> Changes;
			if (Held != INDEX_NONE)
			{
				GetHeldComponentChanges(Components[Held], Block, Cache, Changes);
			}
			if (Changes.Num() > 0)
			{
				AppendComponentValuesHeader(Components[Held], Texts, Cache, Out);
				for (const FString& Change : Changes)
				{
					AppendLine(Out, ELevelDepth::ComponentContent, Change, LineEnd);
				}
				AppendPiece(Out, Texts.EndObject);
			}
		}

		AppendObjectLines(Actor, Kept, ELevelDepth::ActorContent, LineEnd, Cache, Out);
		AppendPiece(Out, Texts.EndActor);
	}
} // namespace LevelTextFormat