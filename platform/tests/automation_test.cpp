/*
 * Checks the automation Factory: an object is created under its class name in any case of letters,
 * and a creation that fails gives null and a message. Echo is the object made here, with a single
 * property, Text, that reads back what was put.
 */
#include "meru/automation.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using meru::automation::Factory;
using meru::automation::Object;

class Echo : public Object {
public:
    bool put(std::string_view property, const std::string& value, std::string* error) override {
        if (property != "Text") {
            if (error) *error = "no such property";
            return false;
        }
        text_ = value;
        return true;
    }
    bool get(std::string_view property, std::string& value, std::string* error) override {
        // An empty text counts as nothing to read, so get fails before the first put.
        if (property != "Text" || text_.empty()) {
            if (error) *error = "nothing to read";
            return false;
        }
        value = text_;
        return true;
    }

private:
    std::string text_;
};

TEST(Automation, CreatesByClassNameWithoutRegardToCase) {
    Factory factory;
    factory.add("Echo_2D", [] { return std::make_unique<Echo>(); });
    EXPECT_TRUE(factory.knows("echo_2d"));
    // The name is added, asked for and created in three spellings that differ only in case.
    auto object = factory.create("ECHO_2D");
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->put("Text", "abc"));
    std::string value, error;
    EXPECT_TRUE(object->get("Text", value, &error));
    EXPECT_EQ(value, "abc");
    EXPECT_FALSE(object->put("Other", "x", &error));
    EXPECT_EQ(error, "no such property");
}

TEST(Automation, UnknownClassAndFailingCreatorGiveNullWithMessage) {
    Factory factory;
    std::string error;
    EXPECT_EQ(factory.create("Missing", &error), nullptr);
    EXPECT_NE(error.find("Missing"), std::string::npos);
    // An exception from a creator must not leave create: the caller gets null, with the
    // exception's text in the message.
    factory.add("Broken", []() -> std::unique_ptr<Object> { throw std::runtime_error("no memory"); });
    EXPECT_EQ(factory.create("Broken", &error), nullptr);
    EXPECT_NE(error.find("no memory"), std::string::npos);
}

}  // namespace
