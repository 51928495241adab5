// The drawing of a built layout (FDetailLayoutBuilderImpl::Draw): each category's rows, groups and
// widgets described as text, and the buttons its custom rows hold.
#include "DetailLayoutBuilderImpl.h"

#include "PropertyWidgets.h"
#include "SDetailsView.h"
#include "Widgets/Input/SButton.h"
#include "Widgets/Text/STextBlock.h"

namespace
{
	FDetailWidgetDrawing DescribeWidget(const TSharedRef<SWidget>& Widget);

	FString FirstTextOf(const TSharedRef<SWidget>& Widget)
	{
		// The widget's type name decides the static_cast, so each name must match its class
		// exactly. A known type returns its text even when that is empty; other types are searched
		// through their children, depth first, until some text is found.
		const FName Type = Widget->GetType();
		if (Type == FName(TEXT("STextBlock")))
		{
			return static_cast<const STextBlock&>(Widget.Get()).GetText().ToString();
		}
		if (Type == FName(TEXT("SButton")))
		{
			return static_cast<const SButton&>(Widget.Get()).GetCaption().ToString();
		}
		if (Type == FName(TEXT("SPropertyNameWidget")))
		{
			return static_cast<const SPropertyNameWidget&>(Widget.Get()).GetLabel().ToString();
		}
		if (Type == FName(TEXT("SPropertyValueWidget")))
		{
			return static_cast<const SPropertyValueWidget&>(Widget.Get()).GetValueText();
		}
		TArray<TSharedRef<SWidget>> Children;
		Widget->GetChildWidgets(Children);
		for (const TSharedRef<SWidget>& Child : Children)
		{
			FString Text = FirstTextOf(Child);
			if (!Text.IsEmpty())
			{
				return Text;
			}
		}
		return FString();
	}

	FDetailWidgetDrawing DescribeWidget(const TSharedRef<SWidget>& Widget)
	{
		FDetailWidgetDrawing Drawing;
		// The shared null widget stands for an empty slot. The drawing is returned as constructed,
		// and bEmpty is cleared only for a real widget.
		if (Widget == SNullWidget::NullWidget)
		{
			return Drawing;
		}
		Drawing.bEmpty = false;
		Drawing.WidgetType = Widget->GetTypeAsString();
		Drawing.Text = FirstTextOf(Widget);
		if (Widget->GetType() == FName(TEXT("SPropertyNameWidget")))
		{
			Drawing.bIsPropertyName = true;
			Drawing.bResetButton = static_cast<const SPropertyNameWidget&>(Widget.Get()).HasResetToDefaultButton();
		}
		return Drawing;
	}

	void DescribeRowColumns(const FDetailWidgetRow& Row, FDetailNodeDrawing& Out)
	{
		Out.bHasHeader = true;
		// Columns take precedence: a whole-row widget is described only when the row has none. Its
		// description goes into HeaderName, and HeaderValue is left untouched.
		if (Row.WholeRowWidget.HasWidget() && !Row.HasColumns())
		{
			Out.HeaderName = DescribeWidget(Row.WholeRowWidget.Widget);
			return;
		}
		Out.HeaderName = DescribeWidget(Row.NameWidget.Widget);
		Out.HeaderValue = DescribeWidget(Row.ValueWidget.Widget);
	}

	// Draws items into nodes; every node inside the advanced section says so.
	class FLayoutDrawer
	{
	public:
		explicit FLayoutDrawer(SDetailsView& InView)
			: View(InView)
		{
		}

		void DrawItems(const TArray<FDetailItem>& Items, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			for (const FDetailItem& Item : Items)
			{
				DrawItem(Item, bAdvanced, Out);
			}
		}

		void DrawGroup(const FDetailGroupImpl& Group, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			// Node refers to an element of Out, and another Add to Out could move it. Nested items
			// therefore go into Node.Children, a separate array.
			FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
			Node.Kind = EDetailNodeKind::Group;
			Node.Name = Group.GetGroupName().ToString();
			Node.DisplayName = Group.GetDisplayName().ToString();
			// The advanced flag is passed down: a group inside an advanced section, or one that is
			// advanced itself, marks its whole content.
			Node.bAdvanced = bAdvanced || Group.IsAdvanced();
			Node.bExpanded = Group.GetExpansionState();
			// A group without a header row keeps the default visibility and enabled state and is
			// known by its names alone.
			if (Group.Header)
			{
				Node.Visibility = Group.Header->CachedVisibility;
				Node.bEnabled = Group.Header->bCachedEnabled;
				DescribeRowColumns(Group.Header->Row, Node);
			}
			// The property that serves as the group's header is drawn as the first child, ahead of
			// the group's items.
			if (Group.HeaderPropertyRow)
			{
				DrawRow(*Group.HeaderPropertyRow, Node.bAdvanced, Node.Children);
			}
			DrawItems(Group.Items, Node.bAdvanced, Node.Children);
		}

	private:
		void DrawItem(const FDetailItem& Item, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			switch (Item.Kind)
			{
			case EDetailItemKind::PropertyRow:
				DrawRow(*Item.Row, bAdvanced, Out);
				break;
			case EDetailItemKind::Group:
				DrawGroup(*Item.Group, bAdvanced, Out);
				break;
			case EDetailItemKind::CustomRow:
			{
				FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
				Node.Kind = EDetailNodeKind::Custom;
				const FDetailWidgetRow& Row = Item.Custom->Row;
				// The search text names the row if there is one, then the tag; a row with neither
				// has an empty name.
				Node.Name = !Row.FilterTextString.IsEmpty() ? Row.FilterTextString.ToString() : Row.RowTagName.IsNone() ? FString() : Row.RowTagName.ToString();
				Node.bAdvanced = bAdvanced;
				Node.Visibility = Item.Custom->CachedVisibility;
				Node.bEnabled = Item.Custom->bCachedEnabled;
				DescribeRowColumns(Row, Node);
				// Must follow DescribeRowColumns, which fills in HeaderName.
				Node.DisplayName = Node.HeaderName.Text;
				break;
			}
			case EDetailItemKind::Button:
			{
				FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
				Node.Kind = EDetailNodeKind::Button;
				// A button may have no function, in which case its name is empty.
				Node.Name = Item.Button->Function ? Item.Button->Function->GetName() : FString();
				Node.DisplayName = Item.Button->Caption;
				Node.ToolTip = Item.Button->ToolTip;
				Node.bAdvanced = bAdvanced;
				break;
			}
			case EDetailItemKind::CustomBuilder:
			{
				FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
				Node.Kind = EDetailNodeKind::Custom;
				Node.Name = Item.Builder->Builder->GetName().ToString();
				Node.bAdvanced = bAdvanced;
				Node.Visibility = Item.Builder->Header->CachedVisibility;
				Node.bEnabled = Item.Builder->Header->bCachedEnabled;
				DescribeRowColumns(Item.Builder->Header->Row, Node);
				Node.DisplayName = Node.HeaderName.Text;
				// The builder's children are drawn whether or not anything is expanded, and they
				// take over the advanced flag of this item.
				DrawItems(Item.Builder->Children->Items, bAdvanced, Node.Children);
				break;
			}
			}
		}

		void DrawRow(FDetailPropertyRowImpl& Row, bool bAdvanced, TArray<FDetailNodeDrawing>& Out)
		{
			const TSharedPtr<FPropertyNode>& PropertyNode = Row.GetNode();
			// A row without a property node leaves no entry at all in the drawing.
			if (!PropertyNode)
			{
				return;
			}
			FDetailNodeDrawing& Node = Out.AddDefaulted_GetRef();
			Node.Kind = EDetailNodeKind::Property;
			Node.Name = PropertyNode->GetNodeName();
			Node.DisplayName = Row.GetRowDisplayName().ToString();
			Node.ToolTip = Row.GetRowToolTip().ToString();
			Node.Path = PropertyNode->GetPath();
			Node.bAdvanced = bAdvanced || Row.GetPlacement().bAdvanced;
			Node.Visibility = Row.CachedVisibility;
			// Three conditions must hold together: the row's own enabled attribute, a property
			// that is not edit-const, and a view that allows editing.
			Node.bEnabled = Row.bCachedEnabled && !PropertyNode->IsEditConst() && View.IsPropertyEditingEnabled();
			Node.DisplayValue = PropertyNode->GetDisplayValueText();
			// The view remembers open rows by path, so Node.Path has to be set before this line.
			Node.bExpanded = Row.bForceAutoExpand || View.IsRowExpanded(Node.Path);
			// Containers report a count instead of a value. If the objects disagree or the count
			// cannot be read, Count is INDEX_NONE; only disagreement sets bMultipleValues.
			if (PropertyNode->IsDynamicContainer())
			{
				int32 Count = 0;
				const FPropertyAccess::Result Result = PropertyNode->GetElementCount(Count);
				Node.bMultipleValues = Result == FPropertyAccess::MultipleValues;
				Node.Count = Result == FPropertyAccess::Success ? Count : INDEX_NONE;
			}
			else
			{
				Node.bMultipleValues = PropertyNode->GetValueText(Node.Value, PPF_Delimited) == FPropertyAccess::MultipleValues;
			}

			if (Row.CustomRow)
			{
				DescribeRowColumns(Row.CustomRow->Row, Node);
				// A custom row replaces the standard look of the property. Its children are left
				// out unless the layout asked for them.
				if (!Row.bCustomShowChildren)
				{
					return;
				}
			}
			if (Row.HeaderRow)
			{
				DescribeRowColumns(Row.HeaderRow->Row, Node);
			}
			// Children supplied by a type layout take the place of the row's own, and are drawn
			// even if the row is closed.
			if (Row.TypeChildren)
			{
				DrawItems(Row.TypeChildren->Items, Node.bAdvanced, Node.Children);
				return;
			}
			if (PropertyNode->IsDynamicContainer())
			{
				// A closed container stops here, so its element rows are not built until somebody
				// opens it.
				if (!Node.bExpanded)
				{
					return;
				}
				// Fills in the element rows that the DrawItems call below reads from Row.Children.
				// This changes the row while drawing, which is why DrawRow takes it by non-const
				// reference.
				Row.BuildElementRows();
			}
			DrawItems(Row.Children, Node.bAdvanced, Node.Children);
		}

		SDetailsView& View;
	};

	void CollectButtons(const TArray<FDetailItem>& Items, TArray<TSharedPtr<FDetailButton>>& OutButtons)
	{
		for (const FDetailItem& Item : Items)
		{
			// Groups are searched recursively and in item order. Property rows and custom builders
			// are not entered, so buttons beneath them are not collected.
			if (Item.Kind == EDetailItemKind::Button)
			{
				OutButtons.Add(Item.Button);
			}
			else if (Item.Kind == EDetailItemKind::Group)
			{
				CollectButtons(Item.Group->Items, OutButtons);
			}
		}
	}
} // namespace

void FDetailLayoutBuilderImpl::Draw(FDetailsViewDrawing& OutDrawing)
{
	// The drawer copies the cached visibility and enabled values of the rows, so they are brought
	// up to date first.
	Evaluate();
	FLayoutDrawer Drawer(*View);
	for (const TSharedPtr<FDetailCategoryImpl>& Category : SortedCategories)
	{
		// Categories are appended, so a caller that reuses a drawing has to clear it beforehand.
		FDetailCategoryDrawing& Drawn = OutDrawing.Categories.AddDefaulted_GetRef();
		Drawn.Name = Category->GetCategoryName().IsNone() ? FString() : Category->GetCategoryName().ToString();
		Drawn.DisplayName = Category->GetDisplayName().ToString();
		// The simple section, then the advanced one: custom rows, default rows, sub-categories.
		const struct
		{
			// References, so that listing the two sections copies no item arrays.
			const TArray<FDetailItem>& Custom;
			const TArray<FDetailItem>& Default;
			const TArray<TSharedPtr<FDetailGroupImpl>>& SubCategories;
			bool bAdvanced;
		} Sections[] = {
			{Category->CustomSimple, Category->DefaultSimple, Category->SubCategoriesSimple, false},
			{Category->CustomAdvanced, Category->DefaultAdvanced, Category->SubCategoriesAdvanced, true},
		};
		for (const auto& Section : Sections)
		{
			Drawer.DrawItems(Section.Custom, Section.bAdvanced, Drawn.Rows);
			Drawer.DrawItems(Section.Default, Section.bAdvanced, Drawn.Rows);
			for (const TSharedPtr<FDetailGroupImpl>& Group : Section.SubCategories)
			{
				// Sub-categories are drawn as groups after the plain rows of their section, so the
				// simple ones still precede every advanced row.
				Drawer.DrawGroup(*Group, Section.bAdvanced, Drawn.Rows);
			}
		}
	}
}

TArray<TSharedPtr<FDetailButton>> FDetailLayoutBuilderImpl::GetButtons() const
{
	TArray<TSharedPtr<FDetailButton>> Buttons;
	for (const TSharedPtr<FDetailCategoryImpl>& Category : SortedCategories)
	{
		// Simple before advanced, the same order in which Draw visits them. Only the custom lists
		// are searched, not the default rows or the sub-categories.
		CollectButtons(Category->CustomSimple, Buttons);
		CollectButtons(Category->CustomAdvanced, Buttons);
	}
	return Buttons;
}
