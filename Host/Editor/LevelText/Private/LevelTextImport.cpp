/*
 * Turns the scanned lines of a level text into actors of the document's level in two passes.
 * Import first has CreateActor spawn every actor of a known class with construction deferred, then
 * has ImportActor read the values, so that a value can refer to an actor further down the text.
 * Construction is finished after all values are in. Blocks that match no known class or component
 * go to Kept as raw lines, with their place among the others. Layout holds the component blocks of
 * the one actor being read, and RecordLayout passes them on before the next. An error ends the
 * import with false, while a warning lets it go on.
 */
#include "LevelTextImport.h"

#include "Host/LevelText.h"

#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "UObject/Class.h"
#include "Host/ObjectReferenceResolver.h"
#include "UObject/UObjectGlobals.h"

namespace LevelTextRead
{
	using namespace LevelTextModel;

	namespace
	{
		// Names are at most NAME_SIZE - 1 characters long, as the engine's name table takes them.
		FString NameTooLong(const TCHAR* What, const FTextView& Name)
		{
			// The name is cut to 32 characters for the message, its full length given after it, so
			// a very long name does not flood the output.
			return FString::Printf(TEXT("the %s name '%s...' is too long (%d characters; a name has at most %d)"), What,
				*FString(FMath::Min(Name.Len, 32), Name.Text), Name.Len, NAME_SIZE - 1);
		}
	} // namespace

	FLevelImporter::FLevelImporter(const FLevelLines& InLines, const FLevelModel& InModel, FLevelDocument& InDocument, FLevelMessages& InMessages,
		FLevelNames& InNames, FPropertyLines& InPropertyLines)
		: Lines(InLines)
		, Model(InModel)
		, Document(InDocument)
		, Kept(InDocument.GetKeptText())
		, Messages(InMessages)
		, Names(InNames)
		, PropertyLines(InPropertyLines)
		, References(InDocument.GetLevel(), InNames)
	{
		// An actor of a level is mostly its Begin line and those of a component's two blocks.
		References.GetActors().Reserve(Lines.GetNumBeginLines() / 3 + 1);
		// An estimate for reserving: 300 Begin lines give room for 101 actors and as many
		// components, and a level with more still grows the arrays.
		Records.Actors.Reserve(Lines.GetNumBeginLines() / 3 + 1);
		Records.Components.Reserve(Lines.GetNumBeginLines() / 3 + 1);
	}

	bool FLevelImporter::Import()
	{
		// A text without map or level lines leaves the headers kept earlier as they were, while
		// the trailer below is replaced in any case.
		if (Model.MapHeaderLines.Num() > 0)
		{
			Kept.MapHeader.Reset();
			for (const int32 Line : Model.MapHeaderLines)
			{
				Kept.MapHeader.Add(Lines.Raw(Line));
			}
		}
		if (Model.LevelBegin != INDEX_NONE)
		{
			Kept.LevelHeader.Reset();
			Kept.LevelHeader.Add(Lines.Raw(Model.LevelBegin));
			Kept.LevelEnd = Lines.Raw(Model.LevelEnd);
		}

		// Pass one: every actor block creates its actor (deferred) or is kept whole.
		bool bCreated = true;
		const int32 LevelBodyEnd = Model.LevelBody().End;
		ForEachBodyItem(Lines, Model.LevelBody(), [&](const FBodyItem& Item) {
			switch (Item.Kind)
			{
			case EItemKind::Child:
				// This pass reads one line of each block, which the memory's own look-ahead does not
				// foresee: the next block's first line is fetched while this actor is made
				// (per_actor_ns of BM_LevelTextRead).
				if (Item.Last + 1 < LevelBodyEnd)
				{
					// Bounded by the body's end, so the last block fetches nothing. A line of 150
					// characters is fetched at offsets 0, 64 and 128.
					const TCHAR* Next = Lines.LineStart(Item.Last + 1);
					for (int32 Offset = 0; Offset < Lines.Len(Item.Last + 1); Offset += 64)
					{
						__builtin_prefetch(Next + Offset);
					}
				}
				// The result is held outside the lambda because it has two uses: it stops the
				// walk, and it tells Import afterwards that the walk was stopped.
				bCreated = CreateActor(Item);
				return bCreated;
			case EItemKind::Block:
				Messages.Warning(Item.First, Lines.ContentColumn(Item.First),
					FString::Printf(TEXT("unknown block 'Begin %s' in the level; kept as it is"), *Lines.KindOf(Item.First).ToString()));
				KeepActorBlock(Item.First, Item.Last);
				return true;
			case EItemKind::Line:
				Messages.Warning(Item.First, Lines.ContentColumn(Item.First),
					FString::Printf(TEXT("unknown line in the level; kept as it is: %s"), *Lines.ContentText(Item.First)));
				KeepActorBlock(Item.First, Item.First);
				return true;
			}
			return true;
		});
		if (!bCreated)
		{
			return false;
		}
		// The text's own fault comes after all it held before it.
		if (Model.Errors.Num() > 0)
		{
			Messages.GetMessages().Append(Model.Errors);
			return false;
		}
		Kept.Trailer.Reset();
		for (const int32 Line : Model.TrailerLines)
		{
			Kept.Trailer.Add(Lines.Raw(Line));
		}

		// Pass two: the values, references resolved against the file's actors.
		{
			// Both scopes cover just the reading of values. The resolver captures this and answers
			// from the table pass one filled, so it must not be installed before that table is
			// complete.
			FScopedReferenceClassCache ClassCache;
			FScopedObjectReferenceResolver Resolver([this](const FObjectReferenceRequest& Request) { return References.Resolve(Request); });
			for (const FReadObject& ActorRead : Records.Actors)
			{
				if (!ImportActor(ActorRead))
				{
					return false;
				}
			}
		}
		// A loop of its own, so that no actor's construction runs while another still lacks its
		// values. The cast holds because CreateActor alone fills Records.Actors.
		for (const FReadObject& ActorRead : Records.Actors)
		{
			static_cast<AActor*>(ActorRead.Object)->FinishSpawning(FTransform::Identity, true);
		}
		// Every reference is resolved: the table goes before the keep pass makes what it keeps.
		References.GetActors().Empty();
		return true;
	}

	// True means the header has no problem; otherwise the error is reported and its result
	// returned for the caller to stop on. NoClass needs no wording for objects, since a 'Begin
	// Object' without Class= is a values block.
	bool FLevelImporter::HeaderError(const FBlockHeader& Header, bool bActor)
	{
		const int32 Line = Header.Line;
		const int32 Column = Lines.ContentColumn(Line);
		switch (Header.Problem)
		{
		case EHeaderProblem::None:
			return true;
		case EHeaderProblem::Malformed:
			return Messages.Error(Line, Column,
				bActor ? TEXT("malformed 'Begin Actor' line: expected Key=Value attributes")
					   : TEXT("malformed 'Begin Object' line: expected Key=Value attributes"));
		case EHeaderProblem::NoClass:
			return Messages.Error(Line, Column, TEXT("'Begin Actor' without Class="));
		case EHeaderProblem::NoName:
			return Messages.Error(Line, Column, bActor ? TEXT("'Begin Actor' without Name=") : TEXT("'Begin Object' without Name="));
		case EHeaderProblem::InvalidName:
			return Messages.Error(Line, Column,
				FString::Printf(bActor ? TEXT("'%s' is not a valid actor name") : TEXT("'%s' is not a valid object name"), *Header.Name.ToString()));
		case EHeaderProblem::NameTooLong:
			return Messages.Error(Line, Column, NameTooLong(bActor ? TEXT("actor") : TEXT("object"), Header.Name));
		}
		// Reached just for a value outside the enum, as every listed case returns.
		return true;
	}

	// False stops the import, so it is kept for a bad header, a duplicate name or a failed spawn.
	// An unknown class is no error: its block is kept as text and the result is true.
	bool FLevelImporter::CreateActor(const FBodyItem& Item)
	{
		const FActorBlock Block = ReadActorBlock(Lines, Item, Attributes);
		const FBlockHeader& Header = Block.Header;
		const int32 First = Item.First;
		if (!HeaderError(Header, true))
		{
			return false;
		}
		const FTextView Name = Header.Name;
		const FName ActorName(Name.Len, Name.Text);
		if (References.GetActors().Find(ActorName))
		{
			return Messages.Error(First, Lines.ContentColumn(First),
				FString::Printf(TEXT("duplicate actor name '%s' (first used at line %d)"), *Header.Name.ToString(), FirstLineOfActor(ActorName) + 1));
		}
		// The name is entered before the class is looked up, so an actor kept as text still holds
		// its name, and a second block with that name is a duplicate.
		FFileActor* FileActor = References.GetActors().Add(ActorName);
		check(FileActor); // a valid name is not None

		UClass* Class = References.FindClass(Header.Class);
		// Abstract and deprecated classes are turned away here along with those not found, before
		// a spawn is tried, and their actors survive as text.
		if (!Class || !Class->IsChildOf(AActor::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract | CLASS_Deprecated))
		{
			Messages.Warning(First, Lines.ContentColumn(First),
				FString::Printf(TEXT("unknown actor class '%s' of actor '%s'; the actor is kept as text"), *Header.Class.ToString(),
					*Header.Name.ToString()));
			KeepActorBlock(First, Item.Last);
			return true;
		}

		// The actor is spawned at the identity because its own transform has not been read yet; a
		// collision test there would say nothing about its real place. Deferred construction waits
		// for FinishSpawning at the end of Import.
		FActorSpawnParameters Parameters;
		Parameters.Name = ActorName;
		Parameters.bDeferConstruction = true;
		Parameters.bNoFail = true;
		Parameters.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		AActor* Actor = Document.GetWorld()->SpawnActor(Class, &FTransform::Identity, Parameters);
		// An actor under another name is refused as well: the table lists it under the name in the
		// text, and references go by that.
		if (!Actor || Actor->GetFName() != ActorName)
		{
			return Messages.Error(First, Lines.ContentColumn(First),
				FString::Printf(TEXT("could not create actor '%s' of class '%s'"), *Header.Name.ToString(), *Header.Class.ToString()));
		}
		FileActor->Actor = Actor;
		// An actor has one Begin line, so it stands both as the block's line and as the
		// declaration's. A component's two can differ.
		Records.Actors.Add({Actor, First, First});
		return true;
	}

	// The Begin line of the first actor block named Name; every block before the one being read had a
	// valid header, and its name in the table.
	int32 FLevelImporter::FirstLineOfActor(FName Name) const
	{
		// Walks the level again instead of storing a line for each actor, as the answer is needed
		// for the duplicate message alone. Returning false at the first match ends the walk.
		int32 Found = INDEX_NONE;
		TArray<LevelTextScan::FAttribute> Scratch;
		ForEachBodyItem(Lines, Model.LevelBody(), [&](const FBodyItem& Item) {
			if (Item.Kind == EItemKind::Child)
			{
				const FTextView BlockName = ReadActorBlock(Lines, Item, Scratch).Header.Name;
				if (FName(BlockName.Len, BlockName.Text) == Name)
				{
					Found = Item.First;
				}
			}
			return Found == INDEX_NONE;
		});
		return Found;
	}

	void FLevelImporter::KeepActorBlock(int32 First, int32 Last)
	{
		FKeptActorBlock& Block = Kept.ActorBlocks.AddDefaulted_GetRef();
		// The place is remembered by the last actor created before it. With blocks A, X, Y, B,
		// where X and Y are unknown, both get After = A and their order in ActorBlocks tells them
		// apart; before any actor bAtStart is set instead.
		Block.bAtStart = Records.Actors.Num() == 0;
		if (!Block.bAtStart)
		{
			Block.After = Records.Actors.Last().Object;
		}
		for (int32 Index = First; Index <= Last; ++Index)
		{
			Block.Lines.Add(Lines.LineStart(Index), Lines.Len(Index));
		}
		// Null because the block belongs to no actor that was created; a component's kept block
		// passes its actor here.
		Names.ReserveBlockNames(Lines, First, Last, nullptr);
	}

	bool FLevelImporter::ImportActor(const FReadObject& ActorRead)
	{
		AActor* Actor = static_cast<AActor*>(ActorRead.Object);
		const FBody Body = ActorRead.GetBody(Lines);

		// Components, DeclarationLines, Objects and NameTexts are parallel, one entry per
		// component block, and must be emptied together. Reset keeps their memory for the next
		// actor.
		Layout.Blocks.Components.Reset();
		Layout.Blocks.DeclarationOrder.Reset();
		Layout.Blocks.ValuesOrder.Reset();
		Layout.DeclarationLines.Reset();
		Layout.Objects.Reset();
		Layout.NameTexts.Reset();
		Layout.bHasUnknown = false;
		// References gets pointers to the arrays themselves, so it sees the component blocks read
		// so far while a later value is resolved.
		References.SetActorBeingRead(Actor, &Layout.Blocks.Components, &Layout.Objects);

		bool bRead = true;
		ForEachBodyItem(Lines, Body, [&](const FBodyItem& Item) {
			switch (Item.Kind)
			{
			case EItemKind::Child:
				bRead = ImportComponentBlock(Actor, ReadComponentBlock(Lines, Item, Attributes));
				break;
			case EItemKind::Block:
				Messages.Warning(Item.First, Lines.ContentColumn(Item.First),
					FString::Printf(
						TEXT("unknown block 'Begin %s' in actor '%s'; kept as it is"), *Lines.KindOf(Item.First).ToString(), *Actor->GetName()));
				break;
			case EItemKind::Line:
				bRead = PropertyLines.Import(Actor, Item.First, Messages);
				break;
			}
			return bRead;
		});
		// Taken back before RecordLayout, which may move the component array away.
		References.SetActorBeingRead(nullptr, nullptr, nullptr);
		if (bRead)
		{
			// An actor whose reading failed leaves no layout behind.
			RecordLayout(Actor);
		}
		return bRead;
	}

	// An actor with blocks of unknown components keeps its layout whatever happens next; any
	// other's is kept only if, once spawned, its components are not in the order of its blocks.
	void FLevelImporter::RecordLayout(AActor* Actor)
	{
		if (Layout.bHasUnknown)
		{
			// Moving is fine as ImportActor resets these arrays before it reads the next actor.
			FKeptActorLayout& KeptLayout = Kept.AddLayout(Actor);
			KeptLayout.Components = MoveTemp(Layout.Blocks.Components);
			KeptLayout.DeclarationOrder = MoveTemp(Layout.Blocks.DeclarationOrder);
			KeptLayout.ValuesOrder = MoveTemp(Layout.Blocks.ValuesOrder);
			Records.ActorsWithKeptBlocks.Add(Actor);
			return;
		}
		// All actors share two flat arrays, and a record holds its ranges in them. With 6 orders
		// already stored, an actor with 2 declarations and 2 values gets FirstOrder 6:
		// declarations at 6 and 7, values at 8 and 9.
		FLayoutRecord& Record = Records.Layouts.AddDefaulted_GetRef();
		Record.Actor = Actor;
		Record.FirstName = Records.LayoutNames.Num();
		Record.NumNames = Layout.Blocks.Components.Num();
		for (const FKeptComponentBlock& Block : Layout.Blocks.Components)
		{
			Records.LayoutNames.Add(Block.Name);
		}
		Record.FirstOrder = Records.LayoutOrders.Num();
		Record.NumDeclarations = Layout.Blocks.DeclarationOrder.Num();
		Record.NumValues = Layout.Blocks.ValuesOrder.Num();
		Records.LayoutOrders.Append(Layout.Blocks.DeclarationOrder);
		Records.LayoutOrders.Append(Layout.Blocks.ValuesOrder);
	}

	int32 FLevelImporter::FindLayoutBlock(FName Name) const
	{
		// A plain search in block order; the index it gives is valid in all the parallel arrays of
		// Layout.
		for (int32 Index = 0; Index < Layout.Blocks.Components.Num(); ++Index)
		{
			if (Layout.Blocks.Components[Index].Name == Name)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	// A component block: the declaration (Class= given, no lines) or the values (Name= only).
	bool FLevelImporter::ImportComponentBlock(AActor* Actor, const FComponentBlock& Source)
	{
		const int32 First = Source.Header.Line;
		const int32 End = Source.Body.End;
		if (!HeaderError(Source.Header, false))
		{
			return false;
		}
		const FTextView NameText = Source.Header.Name;
		// The values block names its component as the declaration did: its block, and its name,
		// without the name table.
		int32 BlockIndex = INDEX_NONE;
		// NameTexts has the same indices as Components, so a match on the characters gives the
		// block directly.
		for (int32 Index = 0; Index < Layout.NameTexts.Num() && BlockIndex == INDEX_NONE; ++Index)
		{
			if (Layout.NameTexts[Index].SameBytes(NameText))
			{
				BlockIndex = Index;
			}
		}
		const FName ComponentName = BlockIndex != INDEX_NONE ? Layout.Blocks.Components[BlockIndex].Name : FName(NameText.Len, NameText.Text);
		if (BlockIndex == INDEX_NONE)
		{
			// Names compare without regard to case, so a values block spelled differently from its
			// declaration misses the comparison above but is found here.
			BlockIndex = FindLayoutBlock(ComponentName);
		}
		FKeptComponentBlock* Block = BlockIndex == INDEX_NONE ? nullptr : &Layout.Blocks.Components[BlockIndex];
		UObject* const Found = Block ? Layout.Objects[BlockIndex] : StaticFindObjectFast(nullptr, Actor, ComponentName);
		// An object of that name under the actor counts as a component only if it is a default
		// subobject, the same test GetComponents applies.
		UObject* const Component = Found && Found->HasAnyFlags(RF_DefaultSubObject) ? Found : nullptr;
		// Adds to all four parallel arrays at once and, by capturing by reference, points
		// BlockIndex and Block at the new entry for the code below. Found is stored unfiltered;
		// the flag is tested again when the values block comes.
		auto AddBlock = [&]() {
			BlockIndex = Layout.Blocks.Components.Num();
			Block = &Layout.Blocks.Components.AddDefaulted_GetRef();
			Layout.DeclarationLines.Add(INDEX_NONE);
			Layout.Objects.Add(Found);
			Layout.NameTexts.Add(NameText);
			Block->Name = ComponentName;
		};
		auto KeepWhole = [&](FKeptLines& Raw) {
			// End is the index of the block's own End line, so the loop includes it and the kept
			// text is a complete block.
			for (int32 Index = First; Index <= End; ++Index)
			{
				Raw.Add(Lines.LineStart(Index), Lines.Len(Index));
			}
			Names.ReserveBlockNames(Lines, First, End, Actor);
		};

		if (Source.bDeclaration)
		{
			if (Block && Layout.Blocks.DeclarationOrder.Contains(BlockIndex))
			{
				return Messages.Error(First, Lines.ContentColumn(First), FString::Printf(TEXT("component '%s' is declared twice"), *NameText.ToString()));
			}
			// A block that exists without a declaration was made by its values, which have to come
			// second.
			if (Block)
			{
				return Messages.Error(
					First, Lines.ContentColumn(First), FString::Printf(TEXT("component '%s' is declared after its values"), *NameText.ToString()));
			}
			UClass* Class = References.FindClass(Source.Header.Class);
			AddBlock();
			Layout.Blocks.DeclarationOrder.Add(BlockIndex);
			// The component may be of a class derived from the declared one. A declaration with
			// lines inside counts as unknown even when the component exists, so that those lines
			// are kept with it.
			Block->bKnown = Component && Class && Component->IsA(Class) && !Source.bHasLines;
			if (!Block->bKnown)
			{
				Layout.bHasUnknown = true;
				Messages.Warning(First, Lines.ContentColumn(First),
					FString::Printf(TEXT("unknown component '%s' of class '%s' in actor '%s'; kept as text"), *NameText.ToString(),
						*Source.Header.Class.ToString(), *Actor->GetName()));
				KeepWhole(Block->RawDeclaration);
			}
			else
			{
				// Stored for the values block, which puts it in the component's record; a
				// component that is declared but has no values block gets no record.
				Layout.DeclarationLines[BlockIndex] = First;
			}
			return true;
		}

		if (Block && Layout.Blocks.ValuesOrder.Contains(BlockIndex))
		{
			return Messages.Error(
				First, Lines.ContentColumn(First), FString::Printf(TEXT("the values of component '%s' are given twice"), *NameText.ToString()));
		}
		if (!Block)
		{
			AddBlock();
			// With no declaration there is no class to check, so finding the component is enough,
			// and its declaration line stays INDEX_NONE.
			Block->bKnown = Component != nullptr;
			if (!Component)
			{
				Layout.bHasUnknown = true;
				Messages.Warning(First, Lines.ContentColumn(First),
					FString::Printf(TEXT("actor '%s' has no component '%s'; its values are kept as text"), *Actor->GetName(), *NameText.ToString()));
			}
		}
		// Entered before the known test, so that a block kept as text holds its place in the order
		// too.
		Layout.Blocks.ValuesOrder.Add(BlockIndex);
		// This follows the declaration's verdict: if the component exists but its declared class
		// did not fit, its values are kept as text and not imported.
		if (!Block->bKnown)
		{
			KeepWhole(Block->RawValues);
			return true;
		}

		Records.Components.Add({Component, First, Layout.DeclarationLines[BlockIndex]});
		bool bRead = true;
		ForEachBodyItem(Lines, Source.Body, [&](const FBodyItem& Item) {
			if (Item.Kind != EItemKind::Line)
			{
				Messages.Warning(Item.First, Lines.ContentColumn(Item.First),
					FString::Printf(
						TEXT("nested block 'Begin %s' in component '%s'; kept as it is"), *Lines.KindOf(Item.First).ToString(), *NameText.ToString()));
				// A nested block does not stop the component: the walk goes on with the property
				// lines after it.
				return true;
			}
			bRead = PropertyLines.Import(Component, Item.First, Messages);
			return bRead;
		});
		return bRead;
	}
} // namespace LevelTextRead
