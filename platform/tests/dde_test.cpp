/*
 * Tests conversations between a client and a named server that meet at a socket in a bus folder. A
 * fake server records the topics and calls it receives and can be told to hold, fail or refuse its
 * answers or to hang up, while the test acts as the client and checks the reply codes. Once a
 * conversation has timed out or lost its server it stays dead, and the client has to connect anew.
 */
#include "meru/dde.h"
#include "meru/fs.h"
#include "meru/testing/fake_dde_server.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace meru;
using namespace std::chrono_literals;
using meru::testing::FakeDdeServer;

namespace {

struct DdeTest : ::testing::Test {
    void SetUp() override {
        auto f = fs::RunFolder::create("dde");
        ASSERT_TRUE(f);
        run = std::move(*f);
    }
    // The fixture does not create this folder; starting a server does, with access for the owner
    // only.
    std::filesystem::path folder() const { return run->path() / "bus"; }
    std::optional<fs::RunFolder> run;
};

}  // namespace

TEST(DdeNames, ServiceNamesBecomeSafeSocketFileNames) {
    // Bytes unfit for a file name become a percent sign and two hex digits. In "../x" the leading
    // dot turns into %2E and the slash into %2F, while the second dot stays, as dots inside a name
    // do. The result therefore can neither climb out of the folder nor name a hidden file. An
    // empty service has no name at all.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"AutoCAD.r13.DDE", "AutoCAD.r13.DDE"},
        {"CADdy++", "CADdy++"},
        {"../x", "%2E.%2Fx"},
        {"a/b c", "a%2Fb%20c"},
        {"{8E75D911-3D21}", "%7B8E75D911-3D21%7D"},
        {std::string_view("n\0l", 3), "n%00l"},
        {"", std::nullopt},
    };
    for (const auto& [service, name] : cases) EXPECT_EQ(dde::socketName(service), name) << service;
    EXPECT_EQ(dde::kExecuteTimeout, 2000ms);
}

TEST_F(DdeTest, ConversationCarriesTopicAndCommandBytesAsSent) {
    auto cad = FakeDdeServer::start(folder(), "AutoCAD.r14.DDE");
    ASSERT_TRUE(cad);
    struct stat st {};
    ASSERT_EQ(::stat(folder().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    std::string error;
    auto c = dde::Conversation::connect(folder(), "AutoCAD.r14.DDE", "System", &error);
    ASSERT_TRUE(c) << error;
    // The length 11 counts eight letters, two line feeds and the final zero byte, which must
    // travel too.
    const std::string command("TESSARON\n\n\0", 11);
    EXPECT_TRUE(c->execute(command));
    EXPECT_TRUE(c->execute("second"));
    EXPECT_TRUE(c->alive());
    auto calls = cad->calls();
    // Connecting is not counted as a call; it shows up only in topics().
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].service, "AutoCAD.r14.DDE");
    EXPECT_EQ(calls[0].topic, "System");
    EXPECT_EQ(calls[0].op, dde::Op::Execute);
    EXPECT_EQ(calls[0].bytes, command);
    EXPECT_EQ(cad->topics(), std::vector<std::string>{"System"});
}

TEST_F(DdeTest, NoServerOrARefusedTopicGivesNoConversation) {
    std::string error;
    EXPECT_FALSE(dde::Conversation::connect(folder(), "ME10F", "GENERAL", &error));
    // The error text tells a missing server from one that turned the topic down.
    EXPECT_NE(error.find("no server"), std::string::npos) << error;

    auto me10 = FakeDdeServer::start(folder(), "ME10F");
    ASSERT_TRUE(me10);
    me10->refuseTopics(true);
    EXPECT_FALSE(dde::Conversation::connect(folder(), "ME10F", "GENERAL", &error));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    me10->refuseTopics(false);
    EXPECT_TRUE(dde::Conversation::connect(folder(), "ME10F", "GENERAL"));
    // The server notes a topic even when it refuses it, so the refused and the accepted attempt
    // both appear; the attempt made before it started does not.
    EXPECT_EQ(me10->topics(), (std::vector<std::string>{"GENERAL", "GENERAL"}));
}

TEST_F(DdeTest, AnswerPastTheTimeOutFailsAndEndsTheConversation) {
    auto cad = FakeDdeServer::start(folder(), "CADdy++");
    ASSERT_TRUE(cad);
    auto c = dde::Conversation::connect(folder(), "CADdy++", "Command");
    ASSERT_TRUE(c);
    cad->setAnswer(FakeDdeServer::Answer::Hold);
    auto reply = c->request(dde::Op::Execute, "Tessaron.PLACE", 50ms);
    EXPECT_EQ(reply.code, dde::kTimedOut);
    // If the conversation stayed open, the late answer could be taken for the reply to the next
    // command.
    EXPECT_FALSE(c->alive());
    cad->release();  // the late answer finds nobody
    EXPECT_FALSE(c->execute("Tessaron.PLACE"));
    // Only the command that timed out arrived; the second execute failed without sending anything.
    EXPECT_EQ(cad->calls().size(), 1u);
}

TEST_F(DdeTest, ServerThatHangsUpEndsTheConversation) {
    auto cad = FakeDdeServer::start(folder(), "MegaCAD");
    ASSERT_TRUE(cad);
    auto c = dde::Conversation::connect(folder(), "MegaCAD", "System");
    ASSERT_TRUE(c);
    cad->hangUp();
    // Waiting here keeps alive() from being asked while the server is still hanging up.
    ASSERT_TRUE(cad->waitIdle());
    EXPECT_FALSE(c->alive());
    EXPECT_FALSE(c->execute("MacIns x"));

    // Refusing to answer ends it as well; the next conversation works again.
    auto again = dde::Conversation::connect(folder(), "MegaCAD", "System");
    ASSERT_TRUE(again);
    cad->setAnswer(FakeDdeServer::Answer::HangUp);
    // Losing the server has its own code, distinct from the time-out, although a limit of two
    // seconds was given.
    EXPECT_EQ(again->request(dde::Op::Execute, "MacIns x", 2s).code, dde::kDisconnected);
    cad->setAnswer(FakeDdeServer::Answer::Process);
    EXPECT_TRUE(dde::Conversation::connect(folder(), "MegaCAD", "System")->execute("MacIns x"));
}

TEST_F(DdeTest, AutomationObjectAnswersInterfacesAndCommandErrors) {
    const std::string app = "{8E75D911-3D21-11D2-85C4-080009A0C626}";
    // An automation object is found through a server listening under its class id, so there is
    // none before the server starts.
    EXPECT_FALSE(dde::getActiveObject(folder(), app));
    auto acad = FakeDdeServer::start(folder(), app);
    ASSERT_TRUE(acad);
    auto object = dde::getActiveObject(folder(), app);
    ASSERT_TRUE(object);
    EXPECT_TRUE(dde::queryInterface(*object, "{8E75D910-3D21-11D2-85C4-080009A0C626}"));
    // The failure is set only after queryInterface, which still has to succeed.
    acad->setAnswer(FakeDdeServer::Answer::Fail);
    acad->setFailure(0x80020009, "No document is open");
    auto reply = dde::sendCommand(*object, "TESSARON E ");
    EXPECT_EQ(reply.code, 0x80020009u);
    EXPECT_EQ(reply.text, "No document is open");
    auto calls = acad->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, dde::Op::QueryInterface);
    EXPECT_EQ(calls[1].op, dde::Op::SendCommand);
    EXPECT_EQ(calls[1].bytes, "TESSARON E ");
    // A conversation opened through getActiveObject carries an empty topic.
    EXPECT_EQ(calls[1].topic, "");
}

TEST_F(DdeTest, SecondServerOfAServiceIsRefused) {
    std::string error;
    auto first = dde::Server::listen(folder(), "PicturesByPC", &error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(dde::Server::listen(folder(), "PicturesByPC", &error));
    // Destroying the first server frees the service name, so the listen after it succeeds.
    first.reset();
    EXPECT_TRUE(dde::Server::listen(folder(), "PicturesByPC", &error)) << error;
}
