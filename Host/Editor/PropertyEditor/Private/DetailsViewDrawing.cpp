#include "Host/DetailsViewDrawing.h"

namespace
{
	const TCHAR* KindName(EDetailNodeKind::Type Kind)
	{
		switch (Kind)
		{
		case EDetailNodeKind::Group:
			return TEXT("group");
		case EDetailNodeKind::Property:
			return TEXT("property");
		case EDetailNodeKind::Button:
			return TEXT("button");
		case EDetailNodeKind::Custom:
			return TEXT("custom");
		}
		return TEXT("custom");
	}

	// A JSON document written with two spaces of indentation per level.
	class FJsonText
	{
	public:
		void BeginObject()
		{
			BeginValue();
			Text += TEXT("{");
			Open.Add(true);
		}

		void EndObject()
		{
			Close(TEXT("}"));
		}

		void BeginArray()
		{
			BeginValue();
			Text += TEXT("[");
			Open.Add(true);
		}

		void EndArray()
		{
			Close(TEXT("]"));
		}

		void Key(const TCHAR* Name)
		{
			NextLine();
			Quote(Name);
			Text += TEXT(": ");
			bAfterKey = true;
		}

		void String(const FString& Value)
		{
			BeginValue();
			Quote(*Value);
		}

		void Number(int32 Value)
		{
			BeginValue();
			Text += FString::FromInt(Value);
		}

		void Bool(bool bValue)
		{
			BeginValue();
			Text += bValue ? TEXT("true") : TEXT("false");
		}

		void Null()
		{
			BeginValue();
			Text += TEXT("null");
		}

		void Field(const TCHAR* Name, const FString& Value)
		{
			Key(Name);
			String(Value);
		}

		void Field(const TCHAR* Name, bool bValue)
		{
			Key(Name);
			Bool(bValue);
		}

		FString Finish()
		{
			Text += TEXT("\n");
			return MoveTemp(Text);
		}

	private:
		void BeginValue()
		{
			if (bAfterKey)
			{
				bAfterKey = false;
				return;
			}
			if (Open.Num() > 0)
			{
				NextLine();
			}
		}

		// A new line at the current depth, after a comma unless it is the first entry.
		void NextLine()
		{
			if (Open.Num() == 0)
			{
				return;
			}
			if (!Open.Last())
			{
				Text += TEXT(",");
			}
			Open.Last() = false;
			Text += TEXT("\n");
			Indent(Open.Num());
		}

		void Close(const TCHAR* Bracket)
		{
			const bool bEmpty = Open.Last();
			Open.Pop();
			if (!bEmpty)
			{
				Text += TEXT("\n");
				Indent(Open.Num());
			}
			Text += Bracket;
		}

		void Indent(int32 Depth)
		{
			for (int32 Level = 0; Level < Depth; ++Level)
			{
				Text += TEXT("  ");
			}
		}

		void Quote(const TCHAR* Value)
		{
			Text += TEXT("\"");
			for (const TCHAR* Cursor = Value; *Cursor; ++Cursor)
			{
				const unsigned char Char = static_cast<unsigned char>(*Cursor);
				switch (Char)
				{
				case '"':
					Text += TEXT("\\\"");
					break;
				case '\\':
					Text += TEXT("\\\\");
					break;
				case '\n':
					Text += TEXT("\\n");
					break;
				case '\r':
					Text += TEXT("\\r");
					break;
				case '\t':
					Text += TEXT("\\t");
					break;
				default:
					if (Char < 0x20)
					{
						Text += FString::Printf(TEXT("\\u%04x"), Char);
					}
					else
					{
						Text.AppendChar(*Cursor);
					}
				}
			}
			Text += TEXT("\"");
		}

		FString Text;
		// Per open object or array: whether nothing has been written in it yet.
		TArray<bool> Open;
		bool bAfterKey = false;
	};

	void WriteWidget(FJsonText& Json, const TCHAR* Name, const FDetailWidgetDrawing& Widget, bool bNameColumn)
	{
		Json.Key(Name);
		if (Widget.bEmpty)
		{
			Json.Null();
			return;
		}
		Json.BeginObject();
		Json.Field(TEXT("displayName"), Widget.Text);
		if (bNameColumn)
		{
			Json.Field(TEXT("resetButton"), Widget.bResetButton);
		}
		Json.Field(TEXT("widget"), Widget.WidgetType);
		Json.EndObject();
	}

	void WriteNode(FJsonText& Json, const FDetailNodeDrawing& Node)
	{
		Json.BeginObject();
		Json.Field(TEXT("kind"), FString(KindName(Node.Kind)));
		Json.Field(TEXT("name"), Node.Name);
		Json.Field(TEXT("displayName"), Node.DisplayName);
		Json.Field(TEXT("advanced"), Node.bAdvanced);
		Json.Field(TEXT("visibility"), Node.Visibility.ToString());
		Json.Field(TEXT("enabled"), Node.bEnabled);
		if (Node.Kind == EDetailNodeKind::Property)
		{
			Json.Field(TEXT("path"), Node.Path);
			Json.Field(TEXT("toolTip"), Node.ToolTip);
			Json.Key(TEXT("value"));
			if (Node.Count != INDEX_NONE || Node.bMultipleValues)
			{
				Json.Null();
			}
			else
			{
				Json.String(Node.Value);
			}
			Json.Field(TEXT("displayValue"), Node.DisplayValue);
			if (Node.Count != INDEX_NONE)
			{
				Json.Key(TEXT("count"));
				Json.Number(Node.Count);
			}
			Json.Field(TEXT("expanded"), Node.bExpanded);
		}
		else if (Node.Kind == EDetailNodeKind::Group)
		{
			Json.Field(TEXT("expanded"), Node.bExpanded);
		}
		else if (Node.Kind == EDetailNodeKind::Button)
		{
			Json.Field(TEXT("toolTip"), Node.ToolTip);
		}
		if (Node.bHasHeader)
		{
			Json.Key(TEXT("header"));
			Json.BeginObject();
			WriteWidget(Json, TEXT("name"), Node.HeaderName, true);
			WriteWidget(Json, TEXT("value"), Node.HeaderValue, false);
			Json.EndObject();
		}
		Json.Key(TEXT("children"));
		Json.BeginArray();
		for (const FDetailNodeDrawing& Child : Node.Children)
		{
			WriteNode(Json, Child);
		}
		Json.EndArray();
		Json.EndObject();
	}

	// The text of a node's line, without its indentation.
	FString LineOf(const FDetailNodeDrawing& Node)
	{
		FString Line;
		switch (Node.Kind)
		{
		case EDetailNodeKind::Group:
			Line = Node.DisplayName;
			break;
		case EDetailNodeKind::Button:
			Line = FString::Printf(TEXT("[%s]"), *Node.DisplayName);
			break;
		case EDetailNodeKind::Custom:
			Line = Node.HeaderValue.bEmpty || Node.HeaderValue.Text.IsEmpty()
				? Node.DisplayName
				: FString::Printf(TEXT("%s: %s"), *Node.DisplayName, *Node.HeaderValue.Text);
			break;
		case EDetailNodeKind::Property:
		{
			const FString Label = Node.bHasHeader && !Node.HeaderName.bEmpty ? Node.HeaderName.Text : Node.DisplayName;
			FString Value;
			if (Node.bHasHeader)
			{
				Value = Node.HeaderValue.bEmpty ? FString() : Node.HeaderValue.Text;
			}
			else if (Node.Children.Num() == 0 || Node.Count != INDEX_NONE)
			{
				Value = Node.DisplayValue;
			}
			Line = Value.IsEmpty() ? Label : FString::Printf(TEXT("%s: %s"), *Label, *Value);
			if (!Node.bEnabled)
			{
				Line += TEXT(" (read-only)");
			}
			break;
		}
		}
		return Line;
	}

	void WriteTextNode(FString& Text, const FDetailNodeDrawing& Node, int32 Depth, bool bAll)
	{
		FString Indent;
		for (int32 Level = 0; Level < Depth; ++Level)
		{
			Indent += TEXT("  ");
		}
		if (!bAll)
		{
			if (Node.Visibility == EVisibility::Collapsed)
			{
				return;
			}
			if (Node.Visibility == EVisibility::Hidden)
			{
				// A hidden row keeps its space.
				Text += TEXT("\n");
				return;
			}
			Text += Indent + LineOf(Node) + TEXT("\n");
		}
		else
		{
			FString Line = Indent + LineOf(Node);
			if (Node.Visibility != EVisibility::Visible)
			{
				Line += FString::Printf(TEXT(" (%s)"), *Node.Visibility.ToString());
			}
			Text += Line + TEXT("\n");
		}
		for (const FDetailNodeDrawing& Child : Node.Children)
		{
			WriteTextNode(Text, Child, Depth + 1, bAll);
		}
	}
} // namespace

FString FDetailsViewDrawing::ToText(bool bAll) const
{
	FString Text;
	for (const FDetailCategoryDrawing& Category : Categories)
	{
		Text += Category.DisplayName + TEXT("\n");
		bool bInAdvanced = false;
		for (const FDetailNodeDrawing& Row : Category.Rows)
		{
			if (Row.bAdvanced && !bInAdvanced)
			{
				bInAdvanced = true;
				Text += TEXT("  Advanced\n");
			}
			WriteTextNode(Text, Row, bInAdvanced ? 2 : 1, bAll);
		}
	}
	return Text;
}

FString FDetailsViewDrawing::ToJson() const
{
	FJsonText Json;
	Json.BeginObject();
	Json.Key(TEXT("selection"));
	Json.BeginArray();
	for (const FString& Name : Selection)
	{
		Json.String(Name);
	}
	Json.EndArray();
	Json.Key(TEXT("categories"));
	Json.BeginArray();
	for (const FDetailCategoryDrawing& Category : Categories)
	{
		Json.BeginObject();
		Json.Field(TEXT("name"), Category.Name);
		Json.Field(TEXT("displayName"), Category.DisplayName);
		Json.Key(TEXT("rows"));
		Json.BeginArray();
		for (const FDetailNodeDrawing& Row : Category.Rows)
		{
			WriteNode(Json, Row);
		}
		Json.EndArray();
		Json.EndObject();
	}
	Json.EndArray();
	Json.EndObject();
	return Json.Finish();
}
