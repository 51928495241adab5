/*
 * Renders a snapshot of a details view, held as categories of nested row nodes, either as indented
 * text or as JSON. ToText hands each row to WriteTextNode, which recurses into the children and
 * takes the wording of each line from LineOf. ToJson walks the same tree through WriteNode and
 * WriteWidget into one FJsonWriter, so the order of the calls is the order of the output. JSON
 * keeps every node and gives its visibility as a field, while text drops, blanks or marks rows
 * that are not visible, depending on bAll.
 */
#include "Host/DetailsViewDrawing.h"

#include "Host/JsonWriter.h"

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

	void Field(FJsonWriter& Json, const char* Name, const FString& Value)
	{
		Json.Field(Name, Value.ToView());
	}

	// An empty widget is written as null, so its key is present either way. The resetButton field
	// belongs to the name column and is left out for the value.
	void WriteWidget(FJsonWriter& Json, const char* Name, const FDetailWidgetDrawing& Widget, bool bNameColumn)
	{
		Json.Key(Name);
		if (Widget.bEmpty)
		{
			Json.Null();
			return;
		}
		Json.BeginObject();
		Field(Json, "displayName", Widget.Text);
		if (bNameColumn)
		{
			Json.Field("resetButton", Widget.bResetButton);
		}
		Field(Json, "widget", Widget.WidgetType);
		Json.EndObject();
	}

	void WriteNode(FJsonWriter& Json, const FDetailNodeDrawing& Node)
	{
		Json.BeginObject();
		Json.Field("kind", KindName(Node.Kind));
		Field(Json, "name", Node.Name);
		Field(Json, "displayName", Node.DisplayName);
		Json.Field("advanced", Node.bAdvanced);
		Field(Json, "visibility", Node.Visibility.ToString());
		Json.Field("enabled", Node.bEnabled);
		if (Node.Kind == EDetailNodeKind::Property)
		{
			Field(Json, "path", Node.Path);
			Field(Json, "toolTip", Node.ToolTip);
			Json.Key("value");
			// A node with an element count has no single value text, and neither have objects that
			// disagree; both give null here, while displayValue below still carries the shown
			// text.
			if (Node.Count != INDEX_NONE || Node.bMultipleValues)
			{
				Json.Null();
			}
			else
			{
				Json.String(Node.Value.ToView());
			}
			Field(Json, "displayValue", Node.DisplayValue);
			if (Node.Count != INDEX_NONE)
			{
				Json.Key("count");
				Json.Number(Node.Count);
			}
			Json.Field("expanded", Node.bExpanded);
		}
		else if (Node.Kind == EDetailNodeKind::Group)
		{
			Json.Field("expanded", Node.bExpanded);
		}
		else if (Node.Kind == EDetailNodeKind::Button)
		{
			Field(Json, "toolTip", Node.ToolTip);
		}
		if (Node.bHasHeader)
		{
			Json.Key("header");
			Json.BeginObject();
			WriteWidget(Json, "name", Node.HeaderName, true);
			WriteWidget(Json, "value", Node.HeaderValue, false);
			Json.EndObject();
		}
		Json.Key("children");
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
			// A custom row named Size whose header value reads 3 becomes "Size: 3"; without a
			// value text the name stands alone, with no trailing colon.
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
				// A header replaces the row's own value: if its value widget is empty the line is
				// just the label, even when DisplayValue has text.
				Value = Node.HeaderValue.bEmpty ? FString() : Node.HeaderValue.Text;
			}
			else if (Node.Children.Num() == 0 || Node.Count != INDEX_NONE)
			{
				// A property with children leaves its value to them, so the value goes on this
				// line for leaves and for nodes with an element count.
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

	// Each level of Depth adds two spaces, so Depth 2 indents by four. Without bAll, a collapsed
	// or hidden node returns before the recursion, which leaves out its whole subtree.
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
			// The heading is written once, before the category's first advanced row. The flag
			// stays set until the next category, so this relies on advanced rows coming last: each
			// row after the heading is indented beneath it.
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

FString FDetailsViewDrawing::ToJson(bool* bOutReplacedInvalidUtf8) const
{
	FJsonWriter Json;
	Json.BeginObject();
	Json.Key("selection");
	Json.BeginArray();
	for (const FString& Name : Selection)
	{
		Json.String(Name.ToView());
	}
	Json.EndArray();
	Json.Key("categories");
	Json.BeginArray();
	for (const FDetailCategoryDrawing& Category : Categories)
	{
		Json.BeginObject();
		Field(Json, "name", Category.Name);
		Field(Json, "displayName", Category.DisplayName);
		Json.Key("rows");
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
	// Asked after the last write, so that the answer covers the whole document. Callers that don't
	// care may pass null.
	if (bOutReplacedInvalidUtf8 != nullptr)
	{
		*bOutReplacedInvalidUtf8 = Json.ReplacedInvalidUtf8();
	}
	return FString(std::string_view(Json.GetText()));
}
