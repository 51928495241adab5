/*
 * Checks the visibility values on their own and then as an attribute of a widget. A table pairs
 * each constant with its text form and the answers to its three queries, and compares it with
 * every row of the same table. The last test binds a widget to a method of a shared owner object,
 * flips the owner's flag and reads the widget again, then replaces the binding with a plain value.
 */
#include "Layout/Visibility.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

#include <string>

TEST(VisibilityTest, EachConstantAnswersItsQueries)
{
	struct FRow
	{
		const char* Name;
		EVisibility Visibility;
		bool bIsVisible;
		bool bIsHitTestVisible;
		bool bAreChildrenHitTestVisible;
	};
	const FRow Rows[] = {
		{"Visible", EVisibility::Visible, true, true, true},
		{"Collapsed", EVisibility::Collapsed, false, false, false},
		{"Hidden", EVisibility::Hidden, false, false, false},
		{"HitTestInvisible", EVisibility::HitTestInvisible, true, false, false},
		{"SelfHitTestInvisible", EVisibility::SelfHitTestInvisible, true, false, true},
		{"All", EVisibility::All, true, true, true},
	};
	for (const FRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Name);
		EXPECT_EQ(std::string(*Row.Visibility.ToString()), Row.Name);
		EXPECT_EQ(Row.Visibility.IsVisible(), Row.bIsVisible);
		EXPECT_EQ(Row.Visibility.IsHitTestVisible(), Row.bIsHitTestVisible);
		EXPECT_EQ(Row.Visibility.AreChildrenHitTestVisible(), Row.bAreChildrenHitTestVisible);
		// Each constant equals itself only.
		for (const FRow& Other : Rows)
		{
			// Both references point into the same array, so equal addresses mean the same row.
			// Collapsed and Hidden give the same three answers, and only this comparison and the
			// text form tell them apart.
			EXPECT_EQ(Row.Visibility == Other.Visibility, &Row == &Other) << Other.Name;
			EXPECT_EQ(Row.Visibility != Other.Visibility, &Row != &Other) << Other.Name;
		}
	}
}

TEST(VisibilityTest, DefaultIsVisible)
{
	EXPECT_EQ(EVisibility(), EVisibility::Visible);
}

namespace
{
	class STestWidget : public SWidget
	{
	};

	class FVisibilityOwner : public TSharedFromThis<FVisibilityOwner>
	{
	public:
		EVisibility GetVisibility() const
		{
			return bHidden ? EVisibility::Hidden : EVisibility::Visible;
		}
		bool bHidden = false;
	};
}

TEST(VisibilityTest, WidgetEvaluatesItsVisibilityAttribute)
{
	const TSharedRef<STestWidget> Widget = MakeShared<STestWidget>();
	EXPECT_EQ(Widget->GetVisibility(), EVisibility::Visible);
	EXPECT_EQ(&Widget->AsShared().Get(), &Widget.Get());

	const TSharedRef<FVisibilityOwner> Owner = MakeShared<FVisibilityOwner>();
	Widget->SetVisibility(TAttribute<EVisibility>(Owner, &FVisibilityOwner::GetVisibility));
	EXPECT_EQ(Widget->GetVisibility(), EVisibility::Visible);
	// The widget is not told of this change. The next read gives Hidden only if the attribute
	// calls the bound method again instead of keeping the earlier result.
	Owner->bHidden = true;
	EXPECT_EQ(Widget->GetVisibility(), EVisibility::Hidden);

	Widget->SetVisibility(EVisibility::Collapsed);
	EXPECT_EQ(Widget->GetVisibility(), EVisibility::Collapsed);
}
