/*
 * Finds the outer frame of a level's text and reads the Begin lines of its blocks on demand.
 * BuildModel goes through the text once, from the map's header over the level to the trailer, and
 * stores line indices only; it stops at the first fault, which ends up in the model's Errors. The
 * two block readers come later, one call per item of a body, and rely on the block ends matched
 * during that build.
 */
#include "LevelTextModel.h"

namespace LevelTextModel
{
	using namespace LevelTextScan;

	namespace
	{
		class FModelBuilder
		{
		public:
			// Messages writes straight into InModel.Errors, so a failed return needs no further
			// copying of its error.
			FModelBuilder(FLevelLines& InLines, const FString& File, FLevelModel& InModel)
				: Lines(InLines)
				, Model(InModel)
				, Messages(File, InModel.Errors)
			{
			}

			// Begin Map, Begin Level, the actors, End Level, the rest up to End Map.
			bool ReadFrame()
			{
				int32 Index = Lines.NextNonBlank(0);
				if (Index >= Lines.Num())
				{
					return Messages.Error(0, 1, TEXT("the file is empty; expected 'Begin Map'"));
				}
				if (!IsKeywordLine(Lines.Content(Index), TEXT("Begin"), TEXT("Map")))
				{
					return Messages.Error(Index, Lines.ContentColumn(Index),
						FString::Printf(TEXT("expected 'Begin Map', found '%s'"), *Lines.ContentText(Index)));
				}
				Model.MapHeaderLines.Add(Index);
				int32 MapEnd = INDEX_NONE;
				// Searching backwards skips blank lines after End Map, while other text after it
				// becomes the last line and fails the check below. The search stops short of Begin
				// Map, so a file with nothing else leaves MapEnd at INDEX_NONE and the error
				// points at Begin Map.
				for (int32 Last = Lines.Num() - 1; Last > Index; --Last)
				{
					if (!Lines.IsBlank(Last))
					{
						MapEnd = Last;
						break;
					}
				}
				if (MapEnd == INDEX_NONE || !IsKeywordLine(Lines.Content(MapEnd), TEXT("End"), TEXT("Map")))
				{
					const int32 At = MapEnd == INDEX_NONE ? Index : MapEnd;
					return Messages.Error(At, Lines.ContentColumn(At), TEXT("expected 'End Map' as the last line of the file"));
				}

				// Lines before Begin Level belong to the map's header.
				for (++Index; Index < MapEnd && !IsKeywordLine(Lines.Content(Index), TEXT("Begin"), TEXT("Level")); ++Index)
				{
					if (Lines.IsBlank(Index))
					{
						continue;
					}
					if (IsBlockLine(Index))
					{
						return Messages.Error(Index, Lines.ContentColumn(Index),
							FString::Printf(TEXT("expected 'Begin Level', found '%s'"), *Lines.ContentText(Index)));
					}
					Model.MapHeaderLines.Add(Index);
				}
				if (Index >= MapEnd)
				{
					return Messages.Error(MapEnd, Lines.ContentColumn(MapEnd), TEXT("expected 'Begin Level' before 'End Map'"));
				}
				const int32 LevelBegin = Index;
				int32 LevelEnd = 0;
				if (!Lines.FindBlockEnd(LevelBegin, FTextView{TEXT("Level"), 5}, LevelEnd, Messages))
				{
					return false;
				}
				if (LevelEnd > MapEnd)
				{
					return Messages.Error(LevelBegin, Lines.ContentColumn(LevelBegin), TEXT("the level block does not end before 'End Map'"));
				}
				// Every block of the level is matched now, its nested blocks too, so no body in it holds
				// an End line of its own: an End at a body's level would have closed that body.
				Model.LevelBegin = LevelBegin;
				// Set only once the level is matched: an earlier fault leaves LevelBody() empty,
				// while a fault in the trailer below leaves the actors readable, so the import can
				// go through them before it tells the error.
				Model.LevelEnd = LevelEnd;

				// What follows the level (the surface block, End Map) is written back as read, but its
				// blocks must still be well formed.
				for (Index = LevelEnd + 1; Index <= MapEnd; ++Index)
				{
					if (Lines.IsBlank(Index))
					{
						continue;
					}
					if (Index < MapEnd && MatchKeyword(Lines.Content(Index), TEXT("Begin"), nullptr))
					{
						const FTextView Kind = Lines.KindOf(Index);
						int32 BlockEnd = 0;
						if (!Lines.FindBlockEnd(Index, Kind, BlockEnd, Messages) || BlockEnd >= MapEnd)
						{
							return BlockEnd >= MapEnd
								? Messages.Error(Index, Lines.ContentColumn(Index),
									FString::Printf(TEXT("the '%s' block does not end before 'End Map'"), *Kind.ToString()))
								: false;
						}
						// Blank lines inside a trailer block are recorded too, unlike those
						// between blocks.
						for (; Index <= BlockEnd; ++Index)
						{
							Model.TrailerLines.Add(Index);
						}
						--Index;
						continue;
					}
					if (Index < MapEnd && MatchKeyword(Lines.Content(Index), TEXT("End"), nullptr))
					{
						return Messages.Error(Index, Lines.ContentColumn(Index), FString::Printf(TEXT("unexpected '%s'"), *Lines.ContentText(Index)));
					}
					Model.TrailerLines.Add(Index);
				}
				return true;
			}

		private:
			bool IsBlockLine(int32 Index) const
			{
				return MatchKeyword(Lines.Content(Index), TEXT("Begin"), nullptr) || MatchKeyword(Lines.Content(Index), TEXT("End"), nullptr);
			}

			FLevelLines& Lines;
			FLevelModel& Model;
			FLevelMessages Messages;
		};

		// The first problem in the order tested wins. Class and Name are filled in even then,
		// except on a malformed line, where both stay empty. A missing Class is a problem for
		// actors only, since it is what marks a component's values block.
		FBlockHeader ReadHeader(const FLevelLines& Lines, int32 LineIndex, bool bActor, TArray<FAttribute>& Attributes)
		{
			FBlockHeader Header;
			Header.Line = LineIndex;
			Attributes.Reset();
			if (!ParseAttributes(Lines.AttributesOf(LineIndex), Lines.LineEnd(LineIndex), Attributes))
			{
				Header.Problem = EHeaderProblem::Malformed;
				return Header;
			}
			const FTextView* Class = FindAttribute(Attributes, TEXT("Class"));
			const FTextView* Name = FindAttribute(Attributes, TEXT("Name"));
			Header.bHasClass = Class != nullptr;
			Header.bHasName = Name != nullptr;
			Header.Class = Class ? *Class : FTextView();
			Header.Name = Name ? *Name : FTextView();
			if (bActor && (!Class || Class->IsEmpty()))
			{
				Header.Problem = EHeaderProblem::NoClass;
			}
			else if (!Name)
			{
				Header.Problem = EHeaderProblem::NoName;
			}
			else if (!IsValidObjectName(*Name))
			{
				Header.Problem = EHeaderProblem::InvalidName;
			}
			else if (Name->Len >= NAME_SIZE)
			{
				// The limit counts the terminator, so a name of NAME_SIZE - 1 characters still
				// passes.
				Header.Problem = EHeaderProblem::NameTooLong;
			}
			return Header;
		}
	} // namespace

	FActorBlock ReadActorBlock(const FLevelLines& Lines, const FBodyItem& Item, TArray<FAttribute>& Scratch)
	{
		FActorBlock Block;
		Block.Header = ReadHeader(Lines, Item.First, true, Scratch);
		Block.Body = {Item.First + 1, Item.Last, EBodyKind::Actor};
		return Block;
	}

	FComponentBlock ReadComponentBlock(const FLevelLines& Lines, const FBodyItem& Item, TArray<FAttribute>& Scratch)
	{
		FComponentBlock Block;
		Block.Header = ReadHeader(Lines, Item.First, false, Scratch);
		Block.bDeclaration = Block.Header.bHasClass;
		// Stops at the first line that is not blank. For a values block the loop does not run, so
		// bHasLines stays false whatever the block holds.
		for (int32 Index = Item.First + 1; Block.bDeclaration && Index < Item.Last && !Block.bHasLines; ++Index)
		{
			Block.bHasLines = !Lines.IsBlank(Index);
		}
		Block.Body = {Item.First + 1, Item.Last, EBodyKind::Component};
		return Block;
	}

	// Expects a fresh Model, as lines are appended and nothing is reset. On false, Model keeps
	// what was read before the fault.
	bool BuildModel(FLevelLines& Lines, const FString& File, FLevelModel& Model)
	{
		FModelBuilder Builder(Lines, File, Model);
		return Builder.ReadFrame();
	}
} // namespace LevelTextModel
