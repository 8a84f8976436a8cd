#include <gtest/gtest.h>

#include "native/window/FormFixture.h"
#include "platform/AppError.h"
#include "window/MainForm.h"

namespace reelstart::testing {
namespace {

using MovieCommands = FormFixture;

TEST_F(MovieCommands, ListClickPlaysTheSelectedTitleAndClearsTheSelection) {
    for (const char* t : {"one", "two", "three"}) form->FlatListBox1.addItem(t);
    form->MoviePaths = {"E:\\1.avi", "E:\\2.avi", "E:\\3.avi"};
    sys.files.existing = {"E:\\2.avi"};

    form->FlatListBox1Click();  // nothing selected: nothing happens
    EXPECT_TRUE(sys.log.empty());

    form->FlatListBox1.setSelected(1, true);
    form->FlatListBox1Click();
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\2.avi [] [] 5"}));
    EXPECT_FALSE(form->FlatListBox1.selected(1));

    sys.log.clear();
    form->FlatListBox1.setSelected(2, true);
    form->FlatListBox1Click();
    EXPECT_EQ(sys.log, (EventLog{"message: Error, \"E:\\3.avi\" does not exist!"}));
    EXPECT_FALSE(form->FlatListBox1.selected(2));
}

TEST_F(MovieCommands, PlayCommand) {
    form->MoviePaths = {"E:\\1.avi", "E:\\2.avi"};
    form->Label3Click();
    EXPECT_EQ(sys.log, (EventLog{"message: Error, \"E:\\1.avi\" does not exist!"}));
    sys.log.clear();
    sys.file("E:\\1.avi");
    form->Label3Click();
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\1.avi [] [] 5"}));

    form->MoviePaths.clear();
    try {
        form->Label3Click();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (0)");
    }
}

}  // namespace
}  // namespace reelstart::testing
