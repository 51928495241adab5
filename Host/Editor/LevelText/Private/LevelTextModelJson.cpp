// The document model as JSON: one object per item, lines 1-based, views quoted as they are.
#include "LevelTextModel.h"

#include "Host/JsonWriter.h"

namespace LevelTextModel
{
	namespace
	{
		const char* ProblemName(EHeaderProblem Problem)
		{
			switch (Problem)
			{
			case EHeaderProblem::None:
				return "none";
			case EHeaderProblem::Malformed:
				return "malformed";
			case EHeaderProblem::NoClass:
				return "noClass";
			case EHeaderProblem::NoName:
				return "noName";
			case EHeaderProblem::InvalidName:
				return "invalidName";
			case EHeaderProblem::NameTooLong:
				return "nameTooLong";
			}
			return "none";
		}

		std::string_view View(const TCHAR* Text, int32 Len) { return std::string_view(Text, SIZE_T(Len)); }
		std::string_view View(const FTextView& Text) { return View(Text.Text, Text.Len); }

		// Items and their small parts on one line each; the lists of items one item per line.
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
				Json.BeginObject();
				Json.Field("lineEnds", Lines.UsesCRLF() ? "CRLF" : "LF");
				Json.Field("finalLineEnd", Lines.HasFinalLineEnd());
				Json.Key("mapHeader");
				LineList(Model.MapHeaderLines);
				Json.Key("level");
				Json.BeginObject(EJsonLayout::OneLine);
				Json.Field("begin", LineNumber(Model.LevelBegin));
				Json.Field("end", LineNumber(Model.LevelEnd));
				Json.EndObject();
				Json.Key("levelItems");
				Json.BeginArray();
				ForEachBodyItem(Lines, Model.LevelBody(), [&](const FBodyItem& Item) {
					LevelItem(Item);
					return true;
				});
				Json.EndArray();
				Json.Key("trailer");
				LineList(Model.TrailerLines);
				Json.Key("errors");
				Json.BeginArray(EJsonLayout::OneLine);
				for (const FLevelTextMessage& Error : Model.Errors)
				{
					Json.BeginObject(EJsonLayout::OneLine);
					Json.Field("line", Error.Line);
					Json.Field("column", Error.Column);
					Json.Field("text", Error.Text.ToView());
					Json.EndObject();
				}
				Json.EndArray();
				Json.EndObject();
				return FString(std::string_view(Json.GetText()));
			}

		private:
			static int32 LineNumber(int32 LineIndex) { return LineIndex == INDEX_NONE ? 0 : LineIndex + 1; }

			std::string_view Content(int32 LineIndex) const { return View(Lines.Content(LineIndex), Lines.ContentLen(LineIndex)); }

			void LineList(const TArray<int32>& LineIndices)
			{
				Json.BeginArray(EJsonLayout::OneLine);
				for (const int32 LineIndex : LineIndices)
				{
					Json.String(Content(LineIndex));
				}
				Json.EndArray();
			}

			// An item's own object, on one line: {"kind": Kind, "line": N, ...
			void BeginItem(const char* Kind, int32 LineIndex)
			{
				Json.BeginObject(EJsonLayout::OneLine);
				Json.Field("kind", Kind);
				Json.Field("line", LineNumber(LineIndex));
			}

			void Header(const FBlockHeader& Header)
			{
				if (Header.bHasClass)
				{
					Json.Field("class", View(Header.Class));
				}
				if (Header.bHasName)
				{
					Json.Field("name", View(Header.Name));
				}
				if (Header.Problem != EHeaderProblem::None)
				{
					Json.Field("problem", ProblemName(Header.Problem));
				}
			}

			// A nested block kept as it is.
			void Block(const FBodyItem& Item)
			{
				BeginItem("block", Item.First);
				Json.Field("end", LineNumber(Item.Last));
				Json.Field("blockKind", View(Lines.KindOf(Item.First)));
				Json.EndObject();
			}

			// A line kept as it is.
			void TextLine(int32 LineIndex)
			{
				BeginItem("line", LineIndex);
				Json.Field("text", Content(LineIndex));
				Json.EndObject();
			}

			void LevelItem(const FBodyItem& Item)
			{
				switch (Item.Kind)
				{
				case EItemKind::Child:
				{
					const FActorBlock Actor = ReadActorBlock(Lines, Item, Attributes);
					BeginItem("actor", Actor.Header.Line);
					Header(Actor.Header);
					Json.Field("end", LineNumber(Item.Last));
					Items(Actor.Body);
					Json.EndObject();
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

			void Items(const FBody& Body)
			{
				Json.Key("items");
				Json.BeginArray();
				ForEachBodyItem(Lines, Body, [&](const FBodyItem& Item) {
					this->Item(Item);
					return true;
				});
				Json.EndArray();
			}

			void Line(int32 LineIndex)
			{
				const FPropertyLineSyntax Syntax = ReadPropertyLine(Lines, LineIndex);
				const std::string_view Text = Content(LineIndex);
				switch (Syntax.Kind)
				{
				case FPropertyLineSyntax::EKind::Property:
					BeginItem("property", LineIndex);
					Json.Field("name", Text.substr(0, SIZE_T(Syntax.NameLen)));
					if (Syntax.Index != INDEX_NONE)
					{
						Json.Field("index", Syntax.Index);
					}
					Json.Field("value", Text.substr(SIZE_T(Syntax.ValueOffset)));
					Json.EndObject();
					break;
				case FPropertyLineSyntax::EKind::BadIndex:
					BeginItem("badIndex", LineIndex);
					Json.Field("column", Lines.ColumnOf(LineIndex, Lines.Content(LineIndex) + Syntax.ValueOffset));
					Json.EndObject();
					break;
				case FPropertyLineSyntax::EKind::Other:
					TextLine(LineIndex);
					break;
				}
			}

			void Item(const FBodyItem& Item)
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
					BeginItem(Block.bDeclaration ? "declaration" : "values", Block.Header.Line);
					Header(Block.Header);
					Json.Field("end", LineNumber(Item.Last));
					if (Block.bDeclaration)
					{
						Json.Field("hasLines", Block.bHasLines);
					}
					Items(Block.Body);
					Json.EndObject();
					break;
				}
				}
			}

			const FLevelLines& Lines;
			const FLevelModel& Model;
			TArray<LevelTextScan::FAttribute> Attributes;
			FJsonWriter Json;
		};
	} // namespace

	FString DumpModelAsJson(const FLevelLines& Lines, const FLevelModel& Model)
	{
		return FJsonDump(Lines, Model).Dump();
	}
} // namespace LevelTextModel
