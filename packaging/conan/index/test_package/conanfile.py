"""What `conan create` tests of the gruvel package: a C program built with gruvel as its
tool_requires, whose tables gruvel_target_tables() generates, run where it can run (a cross
build's only builds)."""

import os

from conan import ConanFile
from conan.tools.build import can_run
from conan.tools.cmake import CMake, CMakeDeps, CMakeToolchain, cmake_layout


class TestPackageConan(ConanFile):
    settings = "os", "arch", "compiler", "build_type"
    test_type = "explicit"

    def configure(self):
        # The program is C: the C++ settings do not apply.
        self.settings.rm_safe("compiler.cppstd")
        self.settings.rm_safe("compiler.libcxx")

    def build_requirements(self):
        self.tool_requires(self.tested_reference_str)

    def layout(self):
        cmake_layout(self)

    def generate(self):
        CMakeToolchain(self).generate()
        # A package whose recipe has Conan write gruvel's config (the index's) needs it for
        # the build context, with its build module; the reference package brings its own.
        deps = CMakeDeps(self)
        deps.build_context_activated = ["gruvel"]
        deps.build_context_build_modules = ["gruvel"]
        deps.generate()

    def build(self):
        cmake = CMake(self)
        cmake.configure()
        cmake.build()

    def test(self):
        if can_run(self):
            self.run(os.path.join(self.cpp.build.bindirs[0], "tables_size"), env="conanrun")
