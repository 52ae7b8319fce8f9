// qimbrel: the game's entry point.
#include "platform/app/App.h"

int main(int argc, char** argv) {
    return qb::App::run(argc, argv);
}
