/*
 * Runs the application object and returns its result as exit code.
 */
#include "app/anwendung.h"

int main(int argc, char** argv) {
    quorimo::CAnwendung anwendung;
    return anwendung.Run(argc, argv);
}
