// The document model as JSON: one object per item, lines 1-based, views quoted as they are.
#include "LevelTextModel.h"

namespace LevelTextModel
{
	namespace
	{
		void AppendString(FString& Out, const TCHAR* Text, int32 Len)
		{
			Out += TEXT('"');
			for (int32 Index = 0; Index < Len; ++Index)
			{
				const TCHAR Char = Text[Index];
				if (Char == TEXT('"') || Char == TEXT('\\'))
				{
					Out += TEXT('\\');
					Out += Char;
				}
				else if (uint8(Char) < 0x20)
				{
					Out += FString::Printf(TEXT("\\u%04x"), unsigned(uint8(Char)));
				}
				else
				{
					Out += Char;
				}
			}
			Out += TEXT('"');
		}
		void AppendString(FString& Out, const FTextView& View) { AppendString(Out, View.Text, View.Len); }
		void AppendString(FString& Out, const FString& Text) { AppendString(Out, *Text, Text.Len()); }

		const TCHAR* ProblemName(EHeaderProblem Problem)
		{
			switch (Problem)
			{
			case EHeaderProblem::None:
				return TEXT("none");
			case EHeaderProblem::Malformed:
				return TEXT("malformed");
			case EHeaderProblem::NoClass:
				return TEXT("noClass");
			case EHeaderProblem::NoName:
				return TEXT("noName");
			case EHeaderProblem::InvalidName:
				return TEXT("invalidName");
			case EHeaderProblem::NameTooLong:
				return TEXT("nameTooLong");
			}
			return TEXT("none");
		}

		class FJsonDump
		{
		public:
			FJsonDump(const FLevelLines& InLines, const FLevelModel& InModel)
				: Lines(InLines)
				, Model(InModel)
			{
			}

			FString Dump()
			{
				Out += TEXT("{\n");
				Out += FString::Printf(TEXT("  \"lineEnds\": \"%s\",\n  \"finalLineEnd\": %s,\n"), Lines.UsesCRLF() ? TEXT("CRLF") : TEXT("LF"),
					Lines.HasFinalLineEnd() ? TEXT("true") : TEXT("false"));
				Out += TEXT("  \"mapHeader\": ");
				LineList(Model.MapHeaderLines);
				Out += FString::Printf(TEXT(",\n  \"level\": {\"begin\": %d, \"end\": %d},\n  \"levelItems\": ["), LineNumber(Model.LevelBegin),
					LineNumber(Model.LevelEnd));
				bool bAny = false;
				ForEachBodyItem(Lines, Model.LevelBody(), [&](const FBodyItem& Item) {
					Out += bAny ? TEXT(",\n    ") : TEXT("\n    ");
					LevelItem(Item);
					bAny = true;
					return true;
				});
				Out += bAny ? TEXT("\n  ],\n") : TEXT("],\n");
				Out += TEXT("  \"trailer\": ");
				LineList(Model.TrailerLines);
				Out += TEXT(",\n  \"errors\": [");
				for (int32 Index = 0; Index < Model.Errors.Num(); ++Index)
				{
					Out += Index > 0 ? TEXT(", ") : TEXT("");
					const FLevelTextMessage& Error = Model.Errors[Index];
					Out += FString::Printf(TEXT("{\"line\": %d, \"column\": %d, \"text\": "), Error.Line, Error.Column);
					AppendString(Out, Error.Text);
					Out += TEXT("}");
				}
				Out += TEXT("]\n}\n");
				return MoveTemp(Out);
			}

		private:
			static int32 LineNumber(int32 LineIndex) { return LineIndex == INDEX_NONE ? 0 : LineIndex + 1; }

			void LineList(const TArray<int32>& LineIndices)
			{
				Out += TEXT("[");
				for (int32 Index = 0; Index < LineIndices.Num(); ++Index)
				{
					Out += Index > 0 ? TEXT(", ") : TEXT("");
					AppendString(Out, Lines.Content(LineIndices[Index]), Lines.ContentLen(LineIndices[Index]));
				}
				Out += TEXT("]");
			}

			void Header(const FBlockHeader& Header)
			{
				Out += FString::Printf(TEXT("\"line\": %d"), LineNumber(Header.Line));
				if (Header.bHasClass)
				{
					Out += TEXT(", \"class\": ");
					AppendString(Out, Header.Class);
				}
				if (Header.bHasName)
				{
					Out += TEXT(", \"name\": ");
					AppendString(Out, Header.Name);
				}
				if (Header.Problem != EHeaderProblem::None)
				{
					Out += TEXT(", \"problem\": \"");
					Out += ProblemName(Header.Problem);
					Out += TEXT("\"");
				}
			}

			// A nested block kept as it is.
			void Block(const FBodyItem& Item)
			{
				Out += FString::Printf(
					TEXT("{\"kind\": \"block\", \"line\": %d, \"end\": %d, \"blockKind\": "), LineNumber(Item.First), LineNumber(Item.Last));
				AppendString(Out, Lines.KindOf(Item.First));
				Out += TEXT("}");
			}

			// A line kept as it is.
			void TextLine(int32 LineIndex)
			{
				Out += FString::Printf(TEXT("{\"kind\": \"line\", \"line\": %d, \"text\": "), LineNumber(LineIndex));
				AppendString(Out, Lines.Content(LineIndex), Lines.ContentLen(LineIndex));
				Out += TEXT("}");
			}

			void LevelItem(const FBodyItem& Item)
			{
				switch (Item.Kind)
				{
				case EItemKind::Child:
				{
					const FActorBlock Actor = ReadActorBlock(Lines, Item, Attributes);
					Out += TEXT("{\"kind\": \"actor\", ");
					Header(Actor.Header);
					Out += FString::Printf(TEXT(", \"end\": %d, \"items\": "), LineNumber(Item.Last));
					Items(Actor.Body, TEXT("\n    "));
					Out += TEXT("}");
					break;
				}
				case EItemKind::Block:
					Block(Item);
					break;
				case EItemKind::Line:
					TextLine(Item.First);
					break;
				}
			}

			void Items(const FBody& Body, const FString& Indent)
			{
				const FString Inner = Indent + TEXT("  ");
				Out += TEXT("[");
				bool bAny = false;
				ForEachBodyItem(Lines, Body, [&](const FBodyItem& Item) {
					Out += bAny ? TEXT(",") : TEXT("");
					Out += Inner;
					this->Item(Item, Inner);
					bAny = true;
					return true;
				});
				Out += bAny ? Indent + TEXT("]") : FString(TEXT("]"));
			}

			void Line(int32 LineIndex)
			{
				const TCHAR* Content = Lines.Content(LineIndex);
				const FPropertyLineSyntax Syntax = ReadPropertyLine(Lines, LineIndex);
				switch (Syntax.Kind)
				{
				case FPropertyLineSyntax::EKind::Property:
					Out += FString::Printf(TEXT("{\"kind\": \"property\", \"line\": %d, \"name\": "), LineNumber(LineIndex));
					AppendString(Out, Content, Syntax.NameLen);
					if (Syntax.Index != INDEX_NONE)
					{
						Out += FString::Printf(TEXT(", \"index\": %d"), Syntax.Index);
					}
					Out += TEXT(", \"value\": ");
					AppendString(Out, Content + Syntax.ValueOffset, Lines.ContentLen(LineIndex) - Syntax.ValueOffset);
					Out += TEXT("}");
					break;
				case FPropertyLineSyntax::EKind::BadIndex:
					Out += FString::Printf(TEXT("{\"kind\": \"badIndex\", \"line\": %d, \"column\": %d}"), LineNumber(LineIndex),
						Lines.ColumnOf(LineIndex, Content + Syntax.ValueOffset));
					break;
				case FPropertyLineSyntax::EKind::Other:
					TextLine(LineIndex);
					break;
				}
			}

			void Item(const FBodyItem& Item, const FString& Indent)
			{
				switch (Item.Kind)
				{
				case EItemKind::Line:
					Line(Item.First);
					break;
				case EItemKind::Block:
					Block(Item);
					break;
				case EItemKind::Child:
				{
					const FComponentBlock Block = ReadComponentBlock(Lines, Item, Attributes);
					Out += Block.bDeclaration ? TEXT("{\"kind\": \"declaration\", ") : TEXT("{\"kind\": \"values\", ");
					Header(Block.Header);
					Out += FString::Printf(TEXT(", \"end\": %d"), LineNumber(Item.Last));
					if (Block.bDeclaration)
					{
						Out += Block.bHasLines ? TEXT(", \"hasLines\": true") : TEXT(", \"hasLines\": false");
					}
					Out += TEXT(", \"items\": ");
					Items(Block.Body, Indent);
					Out += TEXT("}");
					break;
				}
				}
			}

			const FLevelLines& Lines;
			const FLevelModel& Model;
			TArray<LevelTextScan::FAttribute> Attributes;
			FString Out;
		};
	} // namespace

	FString DumpModelAsJson(const FLevelLines& Lines, const FLevelModel& Model)
	{
		return FJsonDump(Lines, Model).Dump();
	}
} // namespace LevelTextModel
