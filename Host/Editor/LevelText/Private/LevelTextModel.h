// The document model of a level's text: the frame, the actor blocks with their component blocks
// (declarations and values) and property lines, as views into the lines; no objects. It is built from
// the text alone, so it reads any text the same way whatever classes are loaded; the import gives it
// meaning. Dumped as JSON for golden files and for fuzzing the lexing alone.
#pragma once

#include "LevelTextScan.h"

namespace LevelTextModel
{
	using LevelTextScan::FLevelLines;
	using LevelTextScan::FLevelMessages;
	using LevelTextScan::FTextView;

	// What is wrong with a Begin Actor or Begin Object line, told when the import comes to it.
	enum class EHeaderProblem : uint8
	{
		None,
		Malformed,	 // not Key=Value attributes
		NoClass,	 // an actor without Class= (or an empty one)
		NoName,		 // without Name=
		InvalidName, // a name no object may have
		NameTooLong, // longer than a name may be
	};

	// The Class= and Name= of a Begin line (empty where not given).
	struct FBlockHeader
	{
		int32 Line = 0;
		FTextView Class;
		FTextView Name;
		bool bHasClass = false;
		bool bHasName = false;
		EHeaderProblem Problem = EHeaderProblem::None;
	};

	enum class EItemKind : uint8
	{
		Line,  // a property line or any other line
		Block, // a nested block, kept as it is
		Child, // a block the model reads: an actor's in the level, a component's in an actor
	};

	// One item of a block's body: a line (First == Last), or a nested block from its Begin line to
	// its End line. Blank lines are no items.
	struct FBodyItem
	{
		int32 First = 0;
		int32 Last = 0;
		EItemKind Kind = EItemKind::Line;
	};

	enum class EBodyKind : uint8
	{
		Level,	   // its Begin Actor blocks are children
		Actor,	   // its Begin Object blocks are children
		Component, // no children: a nested block is kept as it is
	};

	// The lines of a block's body, First to End - 1.
	struct FBody
	{
		int32 First = 0;
		int32 End = 0;
		EBodyKind Kind = EBodyKind::Component;
	};

	// What a line of a body says, as far as its text tells.
	struct FPropertyLineSyntax
	{
		enum class EKind : uint8
		{
			Property, // Name=Value or Name(Index)=Value
			BadIndex, // Name( or Name[ without its number or its closing bracket
			Other,	  // any other line, kept as it is
		};
		EKind Kind = EKind::Other;
		int32 NameLen = 0;
		int32 Index = INDEX_NONE; // INDEX_NONE for Name=...
		// Where the value starts in the content (a bad index: where its digits start).
		int32 ValueOffset = 0;
	};

	// An actor's block: its header, and its body of component blocks and property lines.
	struct FActorBlock
	{
		FBlockHeader Header;
		FBody Body;
	};

	// A component's block: its declaration (Class= given, which no lines follow) or its values.
	struct FComponentBlock
	{
		FBlockHeader Header;
		bool bDeclaration = false;
		bool bHasLines = false; // of a declaration: whether anything but blanks follows it
		FBody Body;
	};

	// The frame of a level's text and its matched blocks. The blocks inside are read as views when
	// they are visited (ForEachBodyItem, ReadActorBlock, ReadComponentBlock, ReadPropertyLine): the
	// model keeps nothing for each of the actors and lines of a level, whose size it would add to a
	// read's.
	struct FLevelModel
	{
		// Begin Map and the lines before Begin Level.
		TArray<int32> MapHeaderLines;
		int32 LevelBegin = INDEX_NONE;
		int32 LevelEnd = INDEX_NONE;
		// What follows End Level up to End Map (blank lines left out).
		TArray<int32> TrailerLines;

		// The first fault of the text's structure, if any (then there is no level body, or no trailer):
		// the import tells it once it has read what came before it.
		TArray<FLevelTextMessage> Errors;

		// The level's body (empty when the frame is at fault): its actors, and lines and blocks of
		// other kinds kept as they are.
		FBody LevelBody() const
		{
			return LevelBegin == INDEX_NONE ? FBody{0, 0, EBodyKind::Level} : FBody{LevelBegin + 1, LevelEnd, EBodyKind::Level};
		}
	};

	// The model of the split text. False when its structure is at fault (Model.Errors says where).
	bool BuildModel(FLevelLines& Lines, const FString& File, FLevelModel& Model);

	// The child blocks of a body, and its lines. Scratch holds a Begin line's attributes.
	FActorBlock ReadActorBlock(const FLevelLines& Lines, const FBodyItem& Item, TArray<LevelTextScan::FAttribute>& Scratch);
	FComponentBlock ReadComponentBlock(const FLevelLines& Lines, const FBodyItem& Item, TArray<LevelTextScan::FAttribute>& Scratch);

	// The model as JSON (lines 1-based), for golden files.
	FString DumpModelAsJson(const FLevelLines& Lines, const FLevelModel& Model);

	// Visits the items of a body the model holds, in file order, until Visit returns false. The
	// body's blocks were matched when the model was built.
	template <typename FVisit>
	void ForEachBodyItem(const FLevelLines& Lines, const FBody& Body, FVisit&& Visit)
	{
		const FTextView ChildKind = Body.Kind == EBodyKind::Level ? FTextView{TEXT("Actor"), 5}
								  : Body.Kind == EBodyKind::Actor ? FTextView{TEXT("Object"), 6}
																  : FTextView();
		for (int32 Index = Body.First; Index < Body.End; ++Index)
		{
			if (Lines.IsBlank(Index))
			{
				continue;
			}
			FBodyItem Item;
			Item.First = Index;
			Item.Last = Index;
			if (Lines.Keyword(Index) == LevelTextScan::ELineKeyword::Begin)
			{
				Item.Last = Lines.KnownBlockEnd(Index);
				Item.Kind = EItemKind::Block;
				if (!ChildKind.IsEmpty() && Lines.KindOf(Index).Equals(ChildKind))
				{
					Item.Kind = EItemKind::Child;
				}
			}
			if (!Visit(Item))
			{
				return;
			}
			Index = Item.Last;
		}
	}

	// (Inline: the import asks it of every line.)
	inline FPropertyLineSyntax ReadPropertyLine(const FLevelLines& Lines, int32 LineIndex)
	{
		using EKind = FPropertyLineSyntax::EKind;
		FPropertyLineSyntax Syntax;
		const TCHAR* Text = Lines.Content(LineIndex);
		const TCHAR* Cursor = Text;
		while (LevelTextScan::IsIdentifierChar(*Cursor))
		{
			++Cursor;
		}
		Syntax.NameLen = int32(Cursor - Text);
		if (Syntax.NameLen > 0 && (*Cursor == TEXT('(') || *Cursor == TEXT('[')))
		{
			const TCHAR Closing = *Cursor == TEXT('(') ? TEXT(')') : TEXT(']');
			const TCHAR* Digits = Cursor + 1;
			int64 Value = 0;
			const TCHAR* DigitsEnd = Digits;
			while (*DigitsEnd >= TEXT('0') && *DigitsEnd <= TEXT('9') && Value <= MAX_int32)
			{
				Value = Value * 10 + (*DigitsEnd - TEXT('0'));
				++DigitsEnd;
			}
			if (DigitsEnd == Digits || *DigitsEnd != Closing || Value > MAX_int32)
			{
				Syntax.Kind = EKind::BadIndex;
				Syntax.ValueOffset = int32(Digits - Text);
				return Syntax;
			}
			Syntax.Index = int32(Value);
			Cursor = DigitsEnd + 1;
		}
		if (Syntax.NameLen == 0 || *Cursor != TEXT('='))
		{
			Syntax.Index = INDEX_NONE;
			return Syntax;
		}
		Syntax.Kind = EKind::Property;
		Syntax.ValueOffset = int32(Cursor + 1 - Text);
		return Syntax;
	}

} // namespace LevelTextModel
